#include "core/json/DictionnaryExtensions.h"

#include "platform/reflect/TypeName.h"

namespace Orvane::Tools::Extensions::detail {

std::string ShortTypeName(const std::type_info& type) {
    std::string name = platform::DottedTypeName(type);
    const size_t templateStart = name.find('<');
    if (templateStart != std::string::npos) name.resize(templateStart);
    const size_t scope = name.rfind('.');
    if (scope != std::string::npos) name.erase(0, scope + 1);
    return name;
}

}  // namespace Orvane::Tools::Extensions::detail

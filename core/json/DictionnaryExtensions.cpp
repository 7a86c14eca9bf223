#include "core/json/DictionnaryExtensions.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Orvane::Tools::Extensions::detail {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    size_t templateStart = name.find('<');
    if (templateStart != std::string::npos) name.resize(templateStart);
    size_t scope = name.rfind("::");
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

}  // namespace Orvane::Tools::Extensions::detail

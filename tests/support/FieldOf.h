#pragma once
// A field of a registered component type, reached by name as a scene file or the inspector reaches it, for tests
// and benchmarks that set up what the editor would; throws when the name or the C++ type is wrong.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Component.h"

namespace platform::testing {

template <class Declaring, class V>
V& FieldOf(platform::Component& instance, std::string_view name) {
    const platform::TypeInfo& type = platform::TypeOf<Declaring>();
    const platform::FieldInfo* field = type.FindField(name);
    if (!field) throw std::logic_error("no field " + std::string(name));
    V* address = field->AddressAs<V>(type.Cast(instance));
    if (!address) throw std::logic_error("field " + std::string(name) + " is of another type");
    return *address;
}

}  // namespace platform::testing

#pragma once
// XML text of any type that lists its fields (a registered struct or settings asset), through the registry's field
// list of the type. The form:
//
//   <?xml version="1.0"?>
//   <TagEnabler>                       the type's short name
//     <source>Shop</source>            one element per field, in field order, with the field's text
//     <enabled>true</enabled>
//   </TagEnabler>
//
// Numbers are written as in JSON, booleans as true/false, enums by member name (a number reads too), vectors,
// rotations (Euler degrees) and colours as lists. A list is an element holding one child per item, named after the
// item's type for structs and "item" otherwise; a nested struct is an element holding its fields. An empty optional
// (or reference) is written as the field's element with nil="true". Reading leaves fields without an element at
// their defaults.
//
// Errors: a missing object throws ArgumentNullException ("obj"), missing text ArgumentNullException ("xml"),
// malformed text or a value that does not fit its field XmlException, and a root element that names another type
// InvalidCastException.

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/class/InvalidCastException.h"
#include "core/engine/ArgumentNullException.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Tools::Class {

// The library's one missing-argument error, under the name this class's callers know it by.
using Orvane::Tools::Engine::ArgumentNullException;

// XML text that cannot be read, or holds a value its field cannot take.
class XmlException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SerializeUtils {
public:
    template <class T>
    static std::string XmlSerialize(const T* obj) {
        static_assert(!std::is_base_of_v<platform::Component, T>, "components are not serialised to XML");
        if (!obj) throw ArgumentNullException("obj");
        return WriteXml(platform::TypeOf<T>(), obj);
    }

    template <class T>
    static T XmlDeserialize(const char* xml) {
        if (!xml) throw ArgumentNullException("xml");
        return XmlDeserialize<T>(std::string_view(xml));
    }
    template <class T>
    static T XmlDeserialize(std::string_view xml) {
        static_assert(!std::is_base_of_v<platform::Component, T>, "components are not serialised to XML");
        T value{};
        ReadXml(platform::TypeOf<T>(), &value, xml);
        return value;
    }

    // The same for a type known only by its description; instance points to an object of that type.
    static std::string WriteXml(const platform::TypeInfo& type, const void* instance);
    static void ReadXml(const platform::TypeInfo& type, void* instance, std::string_view xml);
};

}  // namespace Orvane::Tools::Class

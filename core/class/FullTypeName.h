#pragma once
// The full name of a C++ type in the publisher code's dotted form ("Orvane.Vorp.Shop.ShopController"), used where
// objects are named after the type they hold.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Orvane::Tools::Class {

inline std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

template <class T>
const std::string& FullTypeName() {
    static const std::string name = DottedTypeName(typeid(T));
    return name;
}

}  // namespace Orvane::Tools::Class

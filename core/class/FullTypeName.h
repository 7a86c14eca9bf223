#pragma once
// The full name of a C++ type in the publisher code's dotted form ("Orvane.Vorp.Shop.ShopController"), used where
// objects are named after the type they hold.

#include <string>
#include <typeinfo>

#include "platform/reflect/TypeName.h"

namespace Orvane::Tools::Class {

template <class T>
const std::string& FullTypeName() {
    static const std::string name = platform::DottedTypeName(typeid(T));
    return name;
}

}  // namespace Orvane::Tools::Class

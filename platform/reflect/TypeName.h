#pragma once
// Names of C++ types in the dotted form that content files and lookups use: "Orvane.Vorp.Shop.ShopController" for
// Orvane::Vorp::Shop::ShopController, with "(anonymous namespace)" steps left out, and the short name after the last
// dot outside template arguments ("ShopController").

#include <string>
#include <string_view>
#include <typeinfo>

namespace platform {

std::string DottedTypeName(const std::type_info& type);
// Turns "A::B::C" (a leading "::" allowed) into "A.B.C"; a dotted name stays as it is.
std::string DottedName(std::string_view cppName);
std::string_view ShortTypeName(std::string_view dottedName);

}  // namespace platform

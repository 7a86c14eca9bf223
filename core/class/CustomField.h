#pragma once
// A named value: a key and a value of any type, both given when it is made.

#include <string>
#include <utility>

namespace Orvane::Tools::Class {

template <class T>
class CustomField {
public:
    CustomField(std::string key, T value) : Key(std::move(key)), Value(std::move(value)) {}

    std::string Key;
    T Value;
};

}  // namespace Orvane::Tools::Class

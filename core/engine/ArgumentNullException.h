#pragma once
// Thrown when a required argument is missing (an empty callable, a null pointer); names the parameter the way the
// publisher code's callers expect to read it.

#include <stdexcept>
#include <string>

namespace Orvane::Tools::Engine {

class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), _paramName(paramName) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

}  // namespace Orvane::Tools::Engine

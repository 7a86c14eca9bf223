#pragma once
// Thrown when a value is not of the type asked for: XML that holds another type, or a stored value read or set as a
// type it does not convert to.

#include <string>
#include <typeinfo>
#include <utility>

namespace Orvane::Tools::Class {

class InvalidCastException : public std::bad_cast {
public:
    InvalidCastException() : InvalidCastException("Specified cast is not valid.") {}
    explicit InvalidCastException(std::string message) : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

}  // namespace Orvane::Tools::Class

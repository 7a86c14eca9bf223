#pragma once
// A failure inside the Java layer as the bridge's caller sees it: a missing class or method, arguments that match
// no signature, a result of another type than asked for, or an exception thrown by the method itself. The message
// starts with the Java exception's class name ("java.lang.NoSuchMethodError: ...").

#include <stdexcept>
#include <string>

namespace platform {

class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform

#pragma once
// The methods of the channel layer's Java class (com.lorvex.game.AndroidBridge) and of the activity, as the
// simulated layer knows them: each with its result type and its argument signatures, so that a call with a misspelt
// name or wrong arguments fails the way JNI would, and a device profile's answers are checked against the type the
// game reads.
//
// A signature is one letter per argument: T a text (or null), I an int, J a long, Z a boolean, M a HashMap (or null).

#include <span>
#include <string_view>

#include "platform/android/JavaValue.h"

namespace platform {

struct ChannelMethod {
    std::string_view name;
    JavaType result;
    std::span<const std::string_view> signatures;

    // Whether the arguments fit one of the signatures.
    bool Accepts(const JavaArgs& args) const;
};

class ChannelMethods {
public:
    // Static methods of the channel class; null for a name it lacks.
    static const ChannelMethod* Find(std::string_view name);
    // Methods of the activity.
    static const ChannelMethod* FindActivity(std::string_view name);
    static std::span<const ChannelMethod> All();
};

}  // namespace platform

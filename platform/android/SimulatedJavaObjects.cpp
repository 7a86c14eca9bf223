/*
 * Answers the calls that go through object handles: the player class's static field gives out the
 * activity, and the activity's getSystemService gives out the vibrator. Each handle carries a
 * fixed id, which CallObject uses to choose the object that answers. Nothing is stored between
 * calls; what exists is read from the profile each time. Calls that fit no object, method or
 * signature end in a JavaException.
 */
#include "platform/android/SimulatedJavaObjects.h"

#include <fmt/format.h>

#include "platform/android/JavaBridge.h"
#include "platform/android/JavaException.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// Never returns, so callers need no return statement after it.
[[noreturn]] void NoSuchMethod(std::string_view className, std::string_view method, const JavaArgs& args,
                               JavaType result) {
    throw JavaException(fmt::format("java.lang.NoSuchMethodError: no method {}.{} taking ({}) and returning {}",
                                    className, method, JavaArgsText(args), JavaTypeName(result)));
}

std::string Joined(const std::vector<int64_t>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + std::to_string(values[i]);
    return out;
}

}  // namespace

// The activity and vibrator classes are not included: they are reached through handles, not by
// name.
bool SimulatedJavaObjects::IsObjectClass(std::string_view className) {
    return className == JavaBridge::kPlayerClass;
}

JavaValue SimulatedJavaObjects::GetStaticField(std::string_view className, std::string_view field) const {
    if (!IsObjectClass(className)) throw JavaException(fmt::format("java.lang.ClassNotFoundException: {}", className));
    if (field != "currentActivity")
        throw JavaException(fmt::format("java.lang.NoSuchFieldError: {}.{}", className, field));
    // A missing activity is a null field, not an error; the exception comes when a method is
    // called on that null.
    if (!_profile.activity) return JavaValue::Null();
    return JavaValue::Object(kActivityId, std::string(kActivityClass));
}

JavaValue SimulatedJavaObjects::CallObject(const JavaValue& object, std::string_view method, const JavaArgs& args,
                                           JavaType result) const {
    if (!object.IsObject()) {
        throw JavaException(fmt::format("java.lang.NullPointerException: {} called on a null object", method));
    }
    if (object.ObjectId() == kActivityId) return CallActivity(method, args, result);
    if (object.ObjectId() == kVibratorId) return CallVibrator(method, args, result);
    throw JavaException(
        fmt::format("java.lang.IllegalArgumentException: {} is not an object of this layer", object.ToString()));
}

JavaValue SimulatedJavaObjects::CallActivity(std::string_view method, const JavaArgs& args, JavaType result) const {
    const bool textArgument = args.size() == 1 && args[0].GetKind() == JavaValue::Kind::Text;
    if (method != "getSystemService" || !textArgument || result != JavaType::Object) {
        NoSuchMethod(kActivityClass, method, args, result);
    }
    if (args[0].Text() == "vibrator" && _profile.vibrator) {
        return JavaValue::Object(kVibratorId, std::string(kVibratorClass));
    }
    // A service other than "vibrator", or a profile without a vibrator, gives Java null rather
    // than an exception, so the caller has to check the handle.
    return JavaValue::Null();
}

JavaValue SimulatedJavaObjects::CallVibrator(std::string_view method, const JavaArgs& args, JavaType result) const {
    if (method != "vibrate" || result != JavaType::Void) NoSuchMethod(kVibratorClass, method, args, result);
    // The argument kinds choose the overload, and they must match exactly: Long(500) is accepted,
    // while Int(500) falls through to NoSuchMethod.
    if (args.size() == 1 && args[0].GetKind() == JavaValue::Kind::Long) {
        Log::Infof("vibrator: vibrate {} ms", args[0].AsLong());
        return JavaValue::Null();
    }
    if (args.size() == 2 && args[0].GetKind() == JavaValue::Kind::LongArray &&
        args[1].GetKind() == JavaValue::Kind::Int) {
        // The repeat is an index into the pattern, or -1 for none. With long[]{0, 70} the values
        // -1, 0 and 1 pass, while -2 and 2 throw; an empty pattern allows only -1. The size is
        // cast to int because in an unsigned comparison -1 would become a huge number and be
        // refused.
        if (args[1].AsInt() < -1 || args[1].AsInt() >= static_cast<int>(args[0].LongValues().size())) {
            throw JavaException(fmt::format("java.lang.ArrayIndexOutOfBoundsException: repeat {}", args[1].AsInt()));
        }
        Log::Infof("vibrator: vibrate pattern {} repeat {}", Joined(args[0].LongValues()), args[1].AsInt());
        return JavaValue::Null();
    }
    NoSuchMethod(kVibratorClass, method, args, result);
}

}  // namespace platform

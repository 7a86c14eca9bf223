#pragma once
// The channel SDK's Java bridge: calls a static method of the channel layer's class com.lorvex.game.AndroidBridge
// by name with boxed arguments, returning nothing, a bool, an int or a text (null comes back as ""). Without that
// class it calls the same method on the current activity. Every channel implementation (CoreAndroid, ADAndroid...)
// makes each of its operations one such call.
//
// On Linux the Java layer is the simulated channel layer the app installs (platform::JavaBridge::Current()). With
// none installed the bridge warns once and every call answers empty, so the game plays on without a channel. A
// failure inside a Java method passes to the caller as platform::JavaException; the managers' message handlers and
// the host log it like any other error.

#include <cstdint>
#include <string>
#include <string_view>

#include "channel/bridge/TextMap.h"
#include "channel/bridge/extend/Singleton.h"
#include "platform/android/JavaBridge.h"

namespace Zq {

class AndroidBridge : public Extend::Singleton<AndroidBridge> {
public:
    static constexpr std::string_view kClassName = "com.lorvex.game.AndroidBridge";

    void OnSingletonInit() override;

    void CallFun(std::string_view name) { Call(name, {}, platform::JavaType::Void); }
    void CallFun(std::string_view name, const platform::JavaArgs& args) { Call(name, args, platform::JavaType::Void); }
    // R is bool, int or std::string.
    template <class R>
    R CallFun(std::string_view name, const platform::JavaArgs& args);

    // Always on the activity; nothing without one.
    void CallActivityFun(std::string_view name) { CallActivityFun(name, {}); }
    void CallActivityFun(std::string_view name, const platform::JavaArgs& args);

private:
    friend class Extend::Singleton<AndroidBridge>;
    AndroidBridge() = default;

    platform::JavaValue Call(std::string_view name, const platform::JavaArgs& args, platform::JavaType result);
};

template <>
inline bool AndroidBridge::CallFun<bool>(std::string_view name, const platform::JavaArgs& args) {
    return Call(name, args, platform::JavaType::Bool).AsBool();
}
template <>
inline int AndroidBridge::CallFun<int>(std::string_view name, const platform::JavaArgs& args) {
    return Call(name, args, platform::JavaType::Int).AsInt();
}
template <>
inline std::string AndroidBridge::CallFun<std::string>(std::string_view name, const platform::JavaArgs& args) {
    return Call(name, args, platform::JavaType::Text).Text();
}

// Boxing for the Java calls: a Java int, long and boolean.
inline platform::JavaValue JInt(int32_t value) {
    return platform::JavaValue::Int(value);
}
inline platform::JavaValue JLong(int64_t value) {
    return platform::JavaValue::Long(value);
}
inline platform::JavaValue JBool(bool value) {
    return platform::JavaValue::Bool(value);
}

// A java.util.HashMap filled with put in the dictionary's order; Java null for none.
platform::JavaValue DicToMap(const TextMap* dic);
platform::JavaValue DicToMapObject(const ValueMap* dic);

}  // namespace Zq

/*
 * Routes named calls to the Java side through whichever JavaBridge is current, and converts
 * dictionaries to Java maps for use as values. The bridge is looked up on each call, not kept, so
 * one installed or removed later takes effect at once. Call prefers a static method of kClassName
 * and falls back to the activity, while CallActivityFun goes straight to the activity.
 */
#include "channel/bridge/AndroidBridge.h"

#include <atomic>

#include "platform/log/Log.h"
#include "platform/loop/Host.h"

namespace Zq {
namespace {

// One warning per run is enough to explain every empty answer that follows.
std::atomic<uint64_t> g_warnedRun{~uint64_t{0}};

// Types other than Bool and Int, text included, come back as Java null, so callers must be ready
// for it.
platform::JavaValue EmptyOf(platform::JavaType type) {
    switch (type) {
        case platform::JavaType::Bool:
            return platform::JavaValue::Bool(false);
        case platform::JavaType::Int:
            return platform::JavaValue::Int(0);
        default:
            return platform::JavaValue::Null();
    }
}

}  // namespace

// A missing class is only logged, since Call then turns to the activity.
void AndroidBridge::OnSingletonInit() {
    platform::JavaBridge* layer = platform::JavaBridge::Current();
    if (layer && !layer->HasClass(kClassName)) {
        platform::Log::Warning("AndroidBridge:OnsingletonInit can't find 'com.lorvex.game.AndroidBridge'");
    }
}

platform::JavaValue AndroidBridge::Call(std::string_view name, const platform::JavaArgs& args,
                                        platform::JavaType result) {
    platform::JavaBridge* layer = platform::JavaBridge::Current();
    if (!layer) {
        // The exchange stores this run's id and returns the previous one. In run 3 the first call
        // gets another id back and warns; the next gets 3 and stays silent. Being atomic, it lets
        // one of several racing threads warn.
        if (g_warnedRun.exchange(platform::Host::CurrentId()) != platform::Host::CurrentId()) {
            platform::Log::Warning("AndroidBridge: no channel layer is installed; channel calls answer empty");
        }
        return EmptyOf(result);
    }
    if (layer->HasClass(kClassName)) return layer->CallStatic(kClassName, name, args, result);
    return layer->CallActivity(name, args, result);
}

void AndroidBridge::CallActivityFun(std::string_view name, const platform::JavaArgs& args) {
    platform::JavaBridge* layer = platform::JavaBridge::Current();
    // Without a layer or an activity the call is dropped silently, unlike Call, which warns when
    // no layer exists.
    if (!layer || !layer->HasActivity()) return;
    layer->CallActivity(name, args, platform::JavaType::Void);
}

// A null dictionary becomes Java null, whereas an empty one becomes an empty map, so the receiver
// can tell them apart.
platform::JavaValue DicToMap(const TextMap* dic) {
    if (!dic) return platform::JavaValue::Null();
    std::vector<platform::JavaValue::Entry> entries;
    entries.reserve(dic->size());
    for (const auto& [key, value] : *dic) entries.emplace_back(key, platform::JavaValue(value));
    return platform::JavaValue::Map(std::move(entries));
}

// Keeps DicToMap's distinction between null and empty, for dictionaries whose values are not
// limited to text.
platform::JavaValue DicToMapObject(const ValueMap* dic) {
    if (!dic) return platform::JavaValue::Null();
    std::vector<platform::JavaValue::Entry> entries;
    entries.reserve(dic->size());
    for (const auto& [key, value] : *dic) entries.emplace_back(key, value);
    return platform::JavaValue::Map(std::move(entries));
}

}  // namespace Zq

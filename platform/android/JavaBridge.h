#pragma once
// The engine's side of the bridge to Android's Java layer: static methods called by class and method name with
// boxed arguments, and methods of the current activity. On a phone this is JNI; here the far side is a simulated
// channel layer (SimulatedChannelLayer) that the app or a test installs as the current bridge. Answers that come
// back later arrive as engine messages to named scene objects (MessageDispatcher), not through this interface.
//
// Main thread only, like every call into the scene.

#include <functional>
#include <string_view>

#include "platform/android/JavaException.h"
#include "platform/android/JavaValue.h"

namespace platform {

class JavaBridge {
public:
    // The engine's player class of the Java layer: its static field "currentActivity" holds the app's activity.
    static constexpr std::string_view kPlayerClass = "org.skydash.engine.PlayerActivity";

    virtual ~JavaBridge() = default;

    // Whether the Java layer holds a class of that name.
    virtual bool HasClass(std::string_view className) const = 0;
    // Calls a static method and converts its result to `result` (Void gives a null value). Throws JavaException for
    // a missing class or method, arguments that match none of its signatures, another result type, or a failure
    // inside the method.
    virtual JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                                 JavaType result) = 0;

    // Whether an activity is running.
    virtual bool HasActivity() const = 0;
    // Calls a method of the current activity, with the same rules.
    virtual JavaValue CallActivity(std::string_view method, const JavaArgs& args, JavaType result) = 0;

    // Reads a static field that holds an object (a handle, or null). Throws JavaException for a missing class or
    // field. A bridge that knows no fields refuses them all.
    virtual JavaValue GetStaticField(std::string_view className, std::string_view field);
    // Calls a method of an object a field or a method gave out, with the rules of CallStatic; a null object throws
    // java.lang.NullPointerException, as JNI would.
    virtual JavaValue CallObject(const JavaValue& object, std::string_view method, const JavaArgs& args,
                                 JavaType result);

    // Runs the work on the user-interface thread of the current activity (its runOnUiThread), which Android's popups
    // need. Here it runs before this call returns and what it throws comes out of this call. Throws
    // java.lang.NullPointerException without an activity.
    virtual void RunOnUiThread(const std::function<void()>& work);

    // The bridge game code calls through; the app and tests set it. Not owned; null when none is installed.
    static JavaBridge* Current();
    static void SetCurrent(JavaBridge* bridge);

    // Makes a bridge the current one for its lifetime and puts the previous one back.
    class ScopedCurrent {
    public:
        explicit ScopedCurrent(JavaBridge& bridge);
        ~ScopedCurrent();
        ScopedCurrent(const ScopedCurrent&) = delete;
        ScopedCurrent& operator=(const ScopedCurrent&) = delete;

    private:
        JavaBridge* _previous;
    };
};

}  // namespace platform

/*
 * Keeps the pointer to the installed bridge and supplies the base behaviour for fields, objects
 * and the user-interface thread, which a bridge may override. The base versions refuse every field
 * and object call with a JavaException.
 */
#include "platform/android/JavaBridge.h"

#include <fmt/format.h>

namespace platform {

namespace {
JavaBridge* g_current = nullptr;
}

JavaBridge* JavaBridge::Current() {
    return g_current;
}

void JavaBridge::SetCurrent(JavaBridge* bridge) {
    g_current = bridge;
}

JavaValue JavaBridge::GetStaticField(std::string_view className, std::string_view field) {
    throw JavaException(fmt::format("java.lang.NoSuchFieldError: {}.{}", className, field));
}

JavaValue JavaBridge::CallObject(const JavaValue& object, std::string_view method, const JavaArgs& args,
                                 JavaType /*result*/) {
    if (!object.IsObject()) {
        throw JavaException(fmt::format("java.lang.NullPointerException: {} called on a null object", method));
    }
    throw JavaException(fmt::format("java.lang.NoSuchMethodError: no method {} taking ({}) on {}", method,
                                    JavaArgsText(args), object.ToString()));
}

void JavaBridge::RunOnUiThread(const std::function<void()>& work) {
    // Checked first, so without an activity the work never starts.
    if (!HasActivity()) throw JavaException("java.lang.NullPointerException: runOnUiThread called on a null activity");
    work();
}

// Scopes may nest, but must end in reverse order, since each restores the pointer it found. The
// bridge must outlive its scope.
JavaBridge::ScopedCurrent::ScopedCurrent(JavaBridge& bridge) : _previous(g_current) {
    g_current = &bridge;
}

JavaBridge::ScopedCurrent::~ScopedCurrent() {
    g_current = _previous;
}

}  // namespace platform

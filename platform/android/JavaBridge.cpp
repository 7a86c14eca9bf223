#include "platform/android/JavaBridge.h"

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

JavaBridge::ScopedCurrent::ScopedCurrent(JavaBridge& bridge) : _previous(g_current) {
    g_current = &bridge;
}

JavaBridge::ScopedCurrent::~ScopedCurrent() {
    g_current = _previous;
}

}  // namespace platform

#include "core/data/CustomUserDataStore.h"

#include <atomic>

namespace Orvane::Services::DevTools::Cache {

namespace {

// Constant-initialised, so that a store registering from its own static initialiser finds it ready.
constinit std::atomic<CustomUserDataStore*> s_current{nullptr};

}  // namespace

CustomUserDataStore* CustomUserDataStore::Current() {
    return s_current.load(std::memory_order_acquire);
}

void CustomUserDataStore::SetCurrent(CustomUserDataStore* store) {
    s_current.store(store, std::memory_order_release);
}

}  // namespace Orvane::Services::DevTools::Cache

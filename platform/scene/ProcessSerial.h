#pragma once
// Numbers unique in the process and rising: a cache keeps the one it was made at, and any other means its source
// may have changed since.

#include <atomic>
#include <cstdint>

namespace platform {

// Never 0, never given twice, from any thread.
inline uint64_t NextProcessSerial() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace platform

#pragma once
// Layer masks for queries (bit n stands for layer n) and the choice whether a query meets trigger colliders.

#include <cstdint>

namespace platform {

struct LayerMask {
    static constexpr uint32_t kAll = ~uint32_t{0};
    static constexpr uint32_t Of(int layer) { return layer >= 0 && layer < 32 ? uint32_t{1} << layer : 0; }
    static constexpr bool Contains(uint32_t mask, int layer) { return (Of(layer) & mask) != 0; }
};

enum class QueryTriggers {
    Hit,     // trigger colliders are hit like solid ones (the default)
    Ignore,  // rays pass through trigger colliders
};

}  // namespace platform

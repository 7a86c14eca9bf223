#pragma once
// The whole counters the channel features keep in the key-value store. A counter that is not an integer, or is
// negative, can only come from a damaged or edited save: it reads as 0, with a warning naming the key, so that it
// can neither index past a table nor hand out what was never earned.

#include <cstdint>
#include <string_view>

class StoredCounter {
public:
    StoredCounter() = delete;

    static int64_t Read(std::string_view key);
};

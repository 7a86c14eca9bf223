#pragma once
// Wall-clock timing shared by the benchmark programs, for the parts they time by hand (baselines measured in the
// same run, manual iteration times).

#include <chrono>
#include <cstdint>

namespace bench {

inline double SecondsSince(std::chrono::steady_clock::time_point begun) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
}

// Seconds per call of `run`, over `runs` calls in a row.
template <typename F>
double SecondsPerRun(F&& run, int64_t runs) {
    const auto begun = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < runs; ++i) run();
    return SecondsSince(begun) / static_cast<double>(runs);
}

}  // namespace bench

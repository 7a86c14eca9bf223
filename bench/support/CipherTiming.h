#pragma once
// The harness of the cipher benchmarks: OpenSSL's AES-256-CBC over the same megabyte as the reference, timed in the
// same run as the case it is compared with.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "bench/support/Timing.h"
#include "platform/crypto/Aes.h"

namespace bench {

inline constexpr size_t kMegabyte = 1 << 20;

// AES-256-CBC over fixed bytes, one call a whole pass.
class AesReference {
public:
    AesReference(std::vector<uint8_t> key, std::vector<uint8_t> iv, std::vector<uint8_t> plain)
        : _key(std::move(key)), _iv(std::move(iv)), _plain(std::move(plain)) {
        _cipher = platform::Aes::EncryptCbc(_key, _iv, _plain);
    }

    void Encrypt() const {
        auto out = platform::Aes::EncryptCbc(_key, _iv, _plain);
        benchmark::DoNotOptimize(out.data());
    }
    void Decrypt() const {
        auto out = platform::Aes::DecryptCbc(_key, _iv, _cipher);
        benchmark::DoNotOptimize(out.data());
    }

    const std::vector<uint8_t>& Key() const { return _key; }
    const std::vector<uint8_t>& Iv() const { return _iv; }
    const std::vector<uint8_t>& Plain() const { return _plain; }

private:
    std::vector<uint8_t> _key;
    std::vector<uint8_t> _iv;
    std::vector<uint8_t> _plain;
    std::vector<uint8_t> _cipher;
};

// Times `ours` (one megabyte a call) over the benchmark's iterations, then `reference` as many times (at least 20),
// and reports our time over the reference's as "vs_aes256" (above 1 is slower).
template <typename Ours, typename Reference>
void TimeAgainstAes(benchmark::State& state, Ours&& ours, Reference&& reference) {
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) ours();
    const double seconds = SecondsSince(begun) / static_cast<double>(state.iterations());
    state.counters["vs_aes256"] = seconds / SecondsPerRun(reference, std::max<int64_t>(20, state.iterations()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kMegabyte));
}

}  // namespace bench

// What our Rijndael costs against OpenSSL's AES on the same megabyte: CBC encryption and decryption with the 256-bit
// block and a 256-bit key (the stored-text cipher), and with the 128-bit block (AES itself, so the gap is table code
// against OpenSSL's hardware-assisted AES). Each of our cases also times OpenSSL's AES-256-CBC over the same data in
// the same run and reports the ratio as the counter "vs_aes256" (our time over OpenSSL's; above 1 is slower).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/crypto/Aes.h"
#include "platform/crypto/Rijndael.h"

namespace {

constexpr size_t kMegabyte = 1 << 20;

std::vector<uint8_t> Filled(size_t count, uint8_t seed) {
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 131);
    return bytes;
}

const std::vector<uint8_t> kKey = Filled(32, 1);
const std::vector<uint8_t> kIv16 = Filled(16, 2);
const std::vector<uint8_t> kIv32 = Filled(32, 3);
const std::vector<uint8_t> kPlain = Filled(kMegabyte, 4);
const std::vector<uint8_t> kAesCipher = platform::Aes::EncryptCbc(kKey, kIv16, kPlain);

template <typename F>
double SecondsPerRun(F&& run, int64_t runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < runs; ++i) run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(runs);
}

void AesEncrypt() {
    auto out = platform::Aes::EncryptCbc(kKey, kIv16, kPlain);
    benchmark::DoNotOptimize(out.data());
}

void AesDecrypt() {
    auto out = platform::Aes::DecryptCbc(kKey, kIv16, kAesCipher);
    benchmark::DoNotOptimize(out.data());
}

void BM_Aes256CbcEncrypt_Baseline(benchmark::State& state) {
    for (auto _ : state) AesEncrypt();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kMegabyte));
}
BENCHMARK(BM_Aes256CbcEncrypt_Baseline)->Unit(benchmark::kMicrosecond);

void BM_Aes256CbcDecrypt_Baseline(benchmark::State& state) {
    for (auto _ : state) AesDecrypt();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kMegabyte));
}
BENCHMARK(BM_Aes256CbcDecrypt_Baseline)->Unit(benchmark::kMicrosecond);

// state.range(0) is the block size in bytes.
void BM_RijndaelCbcEncrypt(benchmark::State& state) {
    const size_t block = static_cast<size_t>(state.range(0));
    const platform::Rijndael cipher(kKey, block);
    const auto& iv = block == 32 ? kIv32 : kIv16;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto out = cipher.EncryptCbc(iv, kPlain);
        benchmark::DoNotOptimize(out.data());
    }
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(state.iterations());
    const double baseline = SecondsPerRun(AesEncrypt, std::max<int64_t>(20, state.iterations()));
    state.counters["vs_aes256"] = ours / baseline;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kMegabyte));
}
BENCHMARK(BM_RijndaelCbcEncrypt)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_RijndaelCbcDecrypt(benchmark::State& state) {
    const size_t block = static_cast<size_t>(state.range(0));
    const platform::Rijndael cipher(kKey, block);
    const auto& iv = block == 32 ? kIv32 : kIv16;
    const auto encrypted = cipher.EncryptCbc(iv, kPlain);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto out = cipher.DecryptCbc(iv, encrypted);
        benchmark::DoNotOptimize(out.data());
    }
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(state.iterations());
    const double baseline = SecondsPerRun(AesDecrypt, std::max<int64_t>(20, state.iterations()));
    state.counters["vs_aes256"] = ours / baseline;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kMegabyte));
}
BENCHMARK(BM_RijndaelCbcDecrypt)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

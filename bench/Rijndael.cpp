// What our Rijndael costs against OpenSSL's AES on the same megabyte: CBC encryption and decryption with the 256-bit
// block and a 256-bit key (the stored-text cipher), and with the 128-bit block (AES itself, so the gap is table code
// against OpenSSL's hardware-assisted AES). Each of our cases also times OpenSSL's AES-256-CBC over the same data in
// the same run and reports the ratio as the counter "vs_aes256" (our time over OpenSSL's; above 1 is slower).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/CipherTiming.h"
#include "platform/crypto/Rijndael.h"

namespace {

using bench::kMegabyte;

std::vector<uint8_t> Filled(size_t count, uint8_t seed) {
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 131);
    return bytes;
}

const bench::AesReference kAes(Filled(32, 1), Filled(16, 2), Filled(kMegabyte, 4));
const std::vector<uint8_t> kIv32 = Filled(32, 3);

void BM_Aes256CbcEncrypt_Baseline(benchmark::State& state) {
    for (auto _ : state) kAes.Encrypt();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kMegabyte));
}
BENCHMARK(BM_Aes256CbcEncrypt_Baseline)->Unit(benchmark::kMicrosecond);

void BM_Aes256CbcDecrypt_Baseline(benchmark::State& state) {
    for (auto _ : state) kAes.Decrypt();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kMegabyte));
}
BENCHMARK(BM_Aes256CbcDecrypt_Baseline)->Unit(benchmark::kMicrosecond);

// state.range(0) is the block size in bytes; the key and the plain text are the reference's.
void BM_RijndaelCbcEncrypt(benchmark::State& state) {
    const size_t block = static_cast<size_t>(state.range(0));
    const platform::Rijndael cipher(kAes.Key(), block);
    const auto& iv = block == 32 ? kIv32 : kAes.Iv();
    bench::TimeAgainstAes(
        state,
        [&] {
            auto out = cipher.EncryptCbc(iv, kAes.Plain());
            benchmark::DoNotOptimize(out.data());
        },
        [] { kAes.Encrypt(); });
}
BENCHMARK(BM_RijndaelCbcEncrypt)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_RijndaelCbcDecrypt(benchmark::State& state) {
    const size_t block = static_cast<size_t>(state.range(0));
    const platform::Rijndael cipher(kAes.Key(), block);
    const auto& iv = block == 32 ? kIv32 : kAes.Iv();
    const auto encrypted = cipher.EncryptCbc(iv, kAes.Plain());
    bench::TimeAgainstAes(
        state,
        [&] {
            auto out = cipher.DecryptCbc(iv, encrypted);
            benchmark::DoNotOptimize(out.data());
        },
        [] { kAes.Decrypt(); });
}
BENCHMARK(BM_RijndaelCbcDecrypt)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

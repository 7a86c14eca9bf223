// What the string encryption helper costs on a text of 1 MB, against OpenSSL's AES-256-CBC over the same bytes in
// the same run ("vs_aes256": our time over OpenSSL's). The helper's time holds everything a call does: the random
// salt and IV, PBKDF2-HMAC-SHA1 with 1000 iterations, our Rijndael with the 256-bit block, and Base64. The cipher
// alone against AES is bench_Rijndael.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/encryption/OrvaneEncryption.h"
#include "core/encryption/OrvaneEncryptionSettings.h"
#include "platform/crypto/Aes.h"

namespace {

using Zorbel::Tools::Encryption::OrvaneEncryption;
using Zorbel::Tools::Encryption::OrvaneEncryptionSettings;

constexpr size_t kMegabyte = 1 << 20;

std::string Text() {
    std::string text(kMegabyte, ' ');
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + (i * 7) % 26);
    return text;
}

const std::string kText = Text();
const std::vector<uint8_t> kBytes(kText.begin(), kText.end());
const std::vector<uint8_t> kKey(32, 7);
const std::vector<uint8_t> kIv(16, 9);
const std::vector<uint8_t> kAesCipher = platform::Aes::EncryptCbc(kKey, kIv, kBytes);

// A pass phrase for this program only.
const bool kPhraseSet = [] {
    auto settings = std::make_shared<OrvaneEncryptionSettings>();
    settings->PassPhrase = "bench-only-pass-phrase-0123456789";
    OrvaneEncryptionSettings::SetInstance(settings);
    return true;
}();

template <typename F>
double SecondsPerRun(F&& run, int64_t runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < runs; ++i) run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(runs);
}

void AesEncrypt() {
    auto out = platform::Aes::EncryptCbc(kKey, kIv, kBytes);
    benchmark::DoNotOptimize(out.data());
}

void AesDecrypt() {
    auto out = platform::Aes::DecryptCbc(kKey, kIv, kAesCipher);
    benchmark::DoNotOptimize(out.data());
}

void BM_Encrypt1MB(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(OrvaneEncryption::Encrypt(kText));
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(state.iterations());
    state.counters["vs_aes256"] = ours / SecondsPerRun(AesEncrypt, std::max<int64_t>(20, state.iterations()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kMegabyte));
}
BENCHMARK(BM_Encrypt1MB)->Unit(benchmark::kMillisecond);

void BM_Decrypt1MB(benchmark::State& state) {
    const std::string encrypted = OrvaneEncryption::Encrypt(kText);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(OrvaneEncryption::Decrypt(encrypted));
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(state.iterations());
    state.counters["vs_aes256"] = ours / SecondsPerRun(AesDecrypt, std::max<int64_t>(20, state.iterations()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kMegabyte));
}
BENCHMARK(BM_Decrypt1MB)->Unit(benchmark::kMillisecond);

}  // namespace

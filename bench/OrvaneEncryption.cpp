// What the string encryption helper costs on a text of 1 MB, against OpenSSL's AES-256-CBC over the same bytes in
// the same run ("vs_aes256": our time over OpenSSL's). The helper's time holds everything a call does: the random
// salt and IV, PBKDF2-HMAC-SHA1 with 1000 iterations, our Rijndael with the 256-bit block, and Base64. The cipher
// alone against AES is bench_Rijndael.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/CipherTiming.h"
#include "core/encryption/OrvaneEncryption.h"
#include "core/encryption/OrvaneEncryptionSettings.h"

namespace {

using bench::kMegabyte;
using Zorbel::Tools::Encryption::OrvaneEncryption;
using Zorbel::Tools::Encryption::OrvaneEncryptionSettings;

std::string Text() {
    std::string text(kMegabyte, ' ');
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + (i * 7) % 26);
    return text;
}

const std::string kText = Text();
const bench::AesReference kAes(std::vector<uint8_t>(32, 7), std::vector<uint8_t>(16, 9),
                               std::vector<uint8_t>(kText.begin(), kText.end()));

// A pass phrase for this program only.
const bool kPhraseSet = [] {
    auto settings = std::make_shared<OrvaneEncryptionSettings>();
    settings->PassPhrase = "bench-only-pass-phrase-0123456789";
    OrvaneEncryptionSettings::SetInstance(settings);
    return true;
}();

void BM_Encrypt1MB(benchmark::State& state) {
    bench::TimeAgainstAes(
        state, [] { benchmark::DoNotOptimize(OrvaneEncryption::Encrypt(kText)); }, [] { kAes.Encrypt(); });
}
BENCHMARK(BM_Encrypt1MB)->Unit(benchmark::kMillisecond);

void BM_Decrypt1MB(benchmark::State& state) {
    const std::string encrypted = OrvaneEncryption::Encrypt(kText);
    bench::TimeAgainstAes(
        state, [&] { benchmark::DoNotOptimize(OrvaneEncryption::Decrypt(encrypted)); }, [] { kAes.Decrypt(); });
}
BENCHMARK(BM_Decrypt1MB)->Unit(benchmark::kMillisecond);

}  // namespace

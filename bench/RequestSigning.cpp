// What the request pipeline's signing costs, each against what it stands on in the same run:
// - Encryption::Encrypt of a 13-digit timestamp followed by a user id, against platform::Aes::EncryptCbc of the same
//   bytes with the same key and IV ("vs_aes": what the letter IV and the Base64 add);
// - building a signed player post's form (the signature, the common fields and the form encoding), against encoding
//   the same finished fields alone ("vs_encoding").
// The counters are our time over the baseline's; above 1 is slower.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "backend/Encryption.h"
#include "backend/EncryptionSettings.h"
#include "backend/RequestHandler.h"
#include "backend/Session.h"
#include "bench/support/Timing.h"
#include "core/web/WebRequest.h"
#include "platform/crypto/Aes.h"
#include "platform/net/FormEncoder.h"
#include "platform/net/ScriptedHttpClient.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONObjectPtr;
using Orvane::Services::Backend::Encryption;
using Orvane::Services::Backend::EncryptionSettings;
using Orvane::Services::Backend::RequestHandler;
using Orvane::Services::Backend::Session;
using Orvane::Tools::Web::WebRequest;

constexpr const char* kKey = "BenchSigningKey0123456789abcdefg";
constexpr int64_t kTimestamp = 1782907200123;
const std::string kSigned = std::to_string(kTimestamp) + "5f1e0c2a9b7d4e31a0c8f6b2";

// A run with a device and a store, an open session and a signing key of this program's own.
class BenchRun {
public:
    BenchRun() {
        platform::RuntimeSettings settings;
        settings.dataDir = _folder.Path();
        settings.seed = 1;
        settings.timeZone = "UTC";
        settings.logToFile = false;
        settings.http = std::make_shared<platform::ScriptedHttpClient>();
        _runtime = std::make_unique<platform::Runtime>(std::move(settings));
        auto signing = std::make_shared<EncryptionSettings>();
        signing->ENCRYPTION_KEY = kKey;
        signing->DigitLetters = "QWERTYUIOP";
        EncryptionSettings::SetInstance(signing);
        Session::Instance().Init(JSONNode::Parse(R"({"id":"5f1e0c2a9b7d4e31a0c8f6b2","token":"t0k3n"})")->AsObject());
    }

private:
    platform::testing::TemporaryFolder _folder;
    std::unique_ptr<platform::Runtime> _runtime;
};

BenchRun& Run() {
    static BenchRun run;
    return run;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

template <typename Ours, typename Baseline>
void TimeAgainst(benchmark::State& state, const char* counter, Ours&& ours, Baseline&& baseline) {
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) ours();
    const double seconds = bench::SecondsSince(begun) / static_cast<double>(state.iterations());
    state.counters[counter] = seconds / bench::SecondsPerRun(baseline, std::max<int64_t>(1000, state.iterations()));
}

void BM_EncryptSignedText(benchmark::State& state) {
    Run();
    std::vector<uint8_t> key(32, 0);
    std::copy_n(kKey, 32, key.begin());
    const std::vector<uint8_t> iv = Bytes(Encryption::GetIV(kTimestamp));
    const std::vector<uint8_t> plain = Bytes(kSigned);
    TimeAgainst(
        state, "vs_aes", [] { benchmark::DoNotOptimize(Encryption::Encrypt(kSigned, kTimestamp)); },
        [&] { benchmark::DoNotOptimize(platform::Aes::EncryptCbc(key, iv, plain)); });
}
BENCHMARK(BM_EncryptSignedText);

JSONObjectPtr CallerParameters() {
    return JSONNode::Parse(R"({"category_id":"skins","product_id":"skin_12","quantity":1})")->AsObject();
}

// What the pipeline does to a signed player post's parameters before it hands the form to the HTTP client.
std::string SignedForm() {
    const JSONObjectPtr parameters = CallerParameters();
    const auto timestamp = static_cast<int64_t>(Encryption::GetTimeStamp());
    parameters->Add("signature", Encryption::Encrypt(std::to_string(timestamp) + Session::Instance().Id.value_or(""),
                                                     static_cast<double>(timestamp)));
    parameters->Add("timestamp", timestamp);
    RequestHandler::AddParameters(parameters, std::string("1.4.2"));
    return platform::FormEncoder::UrlEncode(WebRequest::BuildForm(parameters, nullptr).fields);
}

void BM_SignedPlayerForm(benchmark::State& state) {
    Run();
    // The same fields, finished beforehand: only their form and its encoding are timed.
    const JSONObjectPtr finished = CallerParameters();
    finished->Add("signature", Encryption::Encrypt(kSigned, kTimestamp));
    finished->Add("timestamp", kTimestamp);
    RequestHandler::AddParameters(finished, std::string("1.4.2"));
    TimeAgainst(
        state, "vs_encoding", [] { benchmark::DoNotOptimize(SignedForm()); },
        [&] {
            benchmark::DoNotOptimize(platform::FormEncoder::UrlEncode(WebRequest::BuildForm(finished, nullptr).fields));
        });
}
BENCHMARK(BM_SignedPlayerForm);

}  // namespace

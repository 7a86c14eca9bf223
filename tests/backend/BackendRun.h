#pragma once
// A whole run of the backend client against a loopback HTTPS server: the client trusts only the test's own
// certificates, both API hosts point at the server, a temporary read-only folder holds "workspace_settings.json" and
// "application.json", and the signing settings hold a test key. The start-up without an account has run, so player
// posts pass the gate. Every setting is put back afterwards.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "backend/EncryptionSettings.h"
#include "backend/SDK.h"
#include "backend/ServerHostSettings.h"
#include "core/log/ZorbelLog.h"
#include "core/web/StreamingAssets.h"
#include "platform/json/JSON.h"
#include "tests/support/LoopbackRun.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestCertificate.h"

namespace backendtest {

using platform::testing::LoopbackReply;
using platform::testing::LoopbackServer;
using platform::testing::ReceivedRequest;
using platform::testing::TemporaryFolder;
using platform::testing::TestCertificate;

inline constexpr const char* kTestKey = "TestSigningKey0123456789abcdefgh";
inline constexpr const char* kTestLetters = "QWERTYUIOP";

inline LoopbackReply Reply(int status, std::string body) {
    LoopbackReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = "application/json";
    return reply;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline void UseSigningSettings(std::string key, std::string letters) {
    auto settings = std::make_shared<Orvane::Services::Backend::EncryptionSettings>();
    settings->ENCRYPTION_KEY = std::move(key);
    settings->DigitLetters = std::move(letters);
    Orvane::Services::Backend::EncryptionSettings::SetInstance(settings);
}

// Every tag of the publisher code's log printed while it lives, so a test sees each line that could be written.
class AllLogTags {
public:
    AllLogTags() {
        using Orvane::Services::UI::Console::LogSource;
        auto tags = std::make_shared<Orvane::Services::UI::Console::ConsoleTagEnablerObject>();
        for (int tag = static_cast<int>(LogSource::ABTesting); tag <= static_cast<int>(LogSource::Web); ++tag) {
            tags->EnableTag(static_cast<LogSource>(tag), true);
        }
        Orvane::Services::UI::Console::ZorbelLog::SetConsoleTagEnablerObject(tags);
    }
    ~AllLogTags() { Orvane::Services::UI::Console::ZorbelLog::SetConsoleTagEnablerObject(nullptr); }
    AllLogTags(const AllLogTags&) = delete;
    AllLogTags& operator=(const AllLogTags&) = delete;
};

// The certificates, made before the run's client, which trusts the first and the one for another host.
struct TestCertificates {
    TestCertificates() {
        caBundle = trustedFolder / "bundle.pem";
        std::ifstream first(trusted.CertificateFile(), std::ios::binary);
        std::ifstream second(otherHost.CertificateFile(), std::ios::binary);
        std::ofstream bundle(caBundle, std::ios::binary);
        bundle << first.rdbuf() << second.rdbuf();
    }

    TemporaryFolder trustedFolder;
    TemporaryFolder strangerFolder;
    TemporaryFolder otherHostFolder;
    TestCertificate trusted{trustedFolder.Path()};
    // Not in the client's CA file.
    TestCertificate stranger{strangerFolder.Path()};
    // Trusted, but made for a name that is not the loopback address.
    TestCertificate otherHost{otherHostFolder.Path(), {"DNS:backend.example"}};
    std::filesystem::path caBundle;
};

class BackendRunFixture : protected TestCertificates, public webtest::LoopbackRunFixture {
protected:
    static constexpr const char* kSlug = "skyrun";
    static constexpr const char* kVersion = "1.4.2";

    explicit BackendRunFixture(std::string workspace = R"([{"environment":"PRODUCTION","requestTimeout":5000}])")
        : LoopbackRunFixture(platform::CurlHttpClient::Settings{.caFile = caBundle}) {
        WriteFile(readOnly / "workspace_settings.json", workspace);
        WriteFile(readOnly / "application.json", std::string(R"([{"name":"Sky Run","slug":")") + kSlug +
                                                     R"(","versionNumber":")" + kVersion + R"("}])");
        Orvane::Tools::Engine::StreamingAssets::SetStreamingAssetsPath(readOnly.Path().string());
        PointHostsAt("127.0.0.1:" + std::to_string(server.Port()), "127.0.0.1:" + std::to_string(server.Port()));
        UseSigningSettings(kTestKey, kTestLetters);
        StartWithoutAccount();
    }
    ~BackendRunFixture() override {
        runtime.reset();
        Orvane::Tools::Engine::StreamingAssets::SetStreamingAssetsPath(std::nullopt);
        Orvane::Services::Backend::ServerHostSettings::SetInstance(nullptr);
        Orvane::Services::Backend::EncryptionSettings::SetInstance(nullptr);
    }

    static void PointHostsAt(std::string production, std::string staging) {
        auto hosts = std::make_shared<Orvane::Services::Backend::ServerHostSettings>();
        hosts->ProductionHost = std::move(production);
        hosts->StagingHost = std::move(staging);
        Orvane::Services::Backend::ServerHostSettings::SetInstance(hosts);
    }

    // As the app's services do at start: once this succeeded, player posts that want an account pass the gate.
    void StartWithoutAccount() {
        auto started = Await(Orvane::Services::Backend::SDK::Init(false, false));
        ASSERT_TRUE(started.value) << started.error.value_or("");
    }

    std::string Path(const std::string& route) const { return std::string("/") + kSlug + route; }

    TemporaryFolder readOnly;
    LoopbackServer server{trusted};
};

}  // namespace backendtest

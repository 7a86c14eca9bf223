#pragma once
// The golden catalogue texts of the tests and a run whose data cache can be restarted over the same folder.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/json/JSON.h"
#include "tests/backend/BackendRun.h"
#include "tests/support/RuntimeFixture.h"

namespace shoptest {

using backendtest::AllLogTags;

inline std::string FixtureText(const std::string& name) {
    std::ifstream file(std::filesystem::path("tests/metagame/shop/fixtures") / name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    if (text.str().empty()) throw std::runtime_error("missing fixture " + name);
    return text.str();
}

// The fixture as a document, and its text in the writer's compact form, member order kept.
inline Orvane::Libs::JSON::JSONObjectPtr Fixture(const std::string& name) {
    return Orvane::Libs::JSON::JSONNode::Parse(FixtureText(name))->AsObject();
}
inline std::string CompactFixture(const std::string& name) {
    return Fixture(name)->ToString();
}

inline Orvane::Libs::JSON::JSONObjectPtr Object(const std::string& text) {
    return Orvane::Libs::JSON::JSONNode::Parse(text)->AsObject();
}

class RestartableRun : public platform::testing::RuntimeFixture {
protected:
    // The next start of the app over the same data folder.
    void Restart() {
        runtime.reset();
        auto settings = DefaultSettings(folder.Path());
        settings.http = http;
        runtime = std::make_unique<platform::Runtime>(std::move(settings));
    }
};

}  // namespace shoptest

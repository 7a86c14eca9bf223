#pragma once
// The developer workspace's backend settings: the server environment to talk to, a local server's address and the
// request time-out, read from the read-only file "workspace_settings.json" once and then kept in the data cache
// under "WORKSPACE_SETTINGS" (never expiring, kept through a log-out). Also the build's fixed environment, which the
// core library's data cache and read-only file reader ask for (core/workspace): GetEnvironment is registered there
// when the program starts.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/JSONBasedClass.h"
#include "core/workspace/WorkspaceEnvironment.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::Backend {

class WorkspaceSettings : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    // STAGE 0, PRODUCTION 1, LOCAL 2; the member name is the prefix of keys and file names outside PRODUCTION.
    using ENVIRONMENT = Tools::WorkspaceEnvironment::ENVIRONMENT;

    static constexpr const char* CACHE_KEY = "WORKSPACE_SETTINGS";
    static constexpr const char* FILE_PATH = "workspace_settings.json";
    static constexpr const char* kNoEnvironment =
        "You have to specifie your environment in the Orvane Admin Editor Settings Window.";

    // The environment the running build belongs to: always PRODUCTION in this build.
    static ENVIRONMENT GetEnvironment();
    // The cached settings, else those of the read-only file (defaults when it cannot be read), which are then
    // cached. Never rejects.
    static platform::Promise<std::shared_ptr<WorkspaceSettings>> Get();

    using JSONBasedClass::Init;
    // "environment" by exact member name, "requestTimeout", "buildTeamName", "customSymbols", "localIP"; members
    // that are missing or do not fit keep the field's value. No object changes nothing.
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;
    // Applies the form when one is given and caches the record.
    platform::Promise<void> Save(const JSONObjectPtr& form = nullptr);

    // The server address of the environment (the record's own when none is given): "https://" + the build's host
    // for STAGE and PRODUCTION, "http://" + LocalIP + ":3000" for LOCAL (which the HTTP client sends only to a
    // loopback address). Throws kNoEnvironment for any other value.
    std::string GetUrl(std::optional<ENVIRONMENT> environment = std::nullopt) const;

    ENVIRONMENT Environment = ENVIRONMENT::STAGE;
    std::string LocalIP;
    // Milliseconds the request pipeline waits for a reply.
    int32_t RequestTimeout = 5000;
    std::vector<std::string> CustomSymbols;
    std::optional<std::string> BuildTeamName;
};

}  // namespace Orvane::Services::Backend

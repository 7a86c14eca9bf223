#pragma once
// The developer workspace's backend settings: the server environment to talk to, a local server's address, the
// request time-out, the workspace's own define symbols and its build team, read from the read-only file
// "workspace_settings.json" once and then kept in the data cache under "WORKSPACE_SETTINGS" (never expiring, kept
// through a log-out, so a later shipped file is read only once that entry is gone). Also the build's fixed
// environment, which the core library's data cache and read-only file reader ask for (core/workspace):
// GetEnvironment is registered there when the program starts.

#include <cstdint>
#include <functional>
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
    static constexpr int32_t kDefaultRequestTimeout = 5000;
    // The key of the environment's symbol among the dependent symbols.
    static constexpr const char* kEnvironmentSymbolKey = "ENVIRONMENT";

    // The build tooling's store of define symbols, which Save keeps in step with the settings.
    class SymbolStore {
    public:
        virtual ~SymbolStore() = default;
        // An empty symbol removes the key.
        virtual void SetDependentSymbol(const std::string& key, const std::string& symbol) = 0;
        virtual void AffectIndependentSymbol(const std::string& symbol, bool isActive) = 0;
        virtual void Save() = 0;
    };
    // Gives the store, or null while there is none. The build tooling registers it at start-up; without one, Save
    // leaves the symbols alone.
    using SymbolStoreSource = std::function<SymbolStore*()>;
    static void SetSymbolStoreSource(SymbolStoreSource source);

    // The environment the running build belongs to: always PRODUCTION in this build.
    static ENVIRONMENT GetEnvironment();
    // The cached settings, else those of the read-only file (defaults when it cannot be read), which are then
    // cached. Never rejects.
    static platform::Promise<std::shared_ptr<WorkspaceSettings>> Get();

    using JSONBasedClass::Init;
    // "environment" by exact member name, "requestTimeout" (0 or less reads as the default, since the HTTP client
    // would take 0 for no time-out), "buildTeamName", "customSymbols" when it is an array, "localIP"; members that
    // are missing or do not fit keep the field's value. No object changes nothing.
    void Init(const JSONObjectPtr& json) override;
    // "environment", "requestTimeout", "buildTeamName" (when set), "customSymbols", "localIP".
    JSONObjectPtr ToJSON() const override;
    // Applies the editor's form when one is given. Its "customSymbols" may be an object of symbol name -> active:
    // the names it leaves out are switched off, and its names, in order, become CustomSymbols, each switched on or
    // off. With a symbol store the environment's symbol is set and the store saved. The record is cached for good
    // and handed to the read-only file's save (which writes nothing in the running game).
    platform::Promise<void> Save(const JSONObjectPtr& form = nullptr);

    // "ZK_STAGE", "ZK_PRODUCTION" or "ZK_LOCAL"; "" for any other value.
    std::string GetEnvironmentSymbol() const;

    // The server address of the environment (the record's own when none is given): "https://" + the build's host
    // for STAGE and PRODUCTION on every platform, as tokens and back-office passwords travel to them, and
    // "http://" + LocalIP + ":3000" for LOCAL, a developer's own server, which the HTTP client sends only to a
    // loopback address. Throws kNoEnvironment for any other value.
    std::string GetUrl(std::optional<ENVIRONMENT> environment = std::nullopt) const;

    ENVIRONMENT Environment = ENVIRONMENT::STAGE;
    std::string LocalIP;
    // Milliseconds the request pipeline waits for a reply.
    int32_t RequestTimeout = kDefaultRequestTimeout;
    std::vector<std::string> CustomSymbols;
    std::optional<std::string> BuildTeamName;
};

}  // namespace Orvane::Services::Backend

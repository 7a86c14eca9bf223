/*
 * Loads, edits and saves the settings that choose the server environment, its URL, the request
 * timeout and the custom symbols. Init applies the members it finds and leaves the rest alone,
 * which lets Save merge a form into the current record. Save then updates the symbol store, when a
 * source supplies one, and writes the same JSON to the data cache and the streaming assets. A
 * static initializer hands GetEnvironment to WorkspaceEnvironment.
 */
#include "backend/WorkspaceSettings.h"

#include <exception>
#include <mutex>

#include "backend/ServerHostSettings.h"
#include "core/data/DataCache.h"
#include "core/web/ShippedRecord.h"
#include "core/web/StreamingAssets.h"

namespace Orvane::Services::Backend {

using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONArray;
using Libs::JSON::JSONObject;
using Tools::Engine::StreamingAssets;

namespace {

std::mutex s_symbolsMutex;
WorkspaceSettings::SymbolStoreSource s_symbols;

WorkspaceSettings::SymbolStore* SymbolStoreNow() {
    WorkspaceSettings::SymbolStoreSource source;
    {
        std::lock_guard lock(s_symbolsMutex);
        // Copied so that the source runs after the lock is released. std::mutex is not recursive,
        // so a source that called SetSymbolStoreSource while the lock was held would deadlock.
        source = s_symbols;
    }
    return source ? source() : nullptr;
}

}  // namespace

void WorkspaceSettings::SetSymbolStoreSource(SymbolStoreSource source) {
    std::lock_guard lock(s_symbolsMutex);
    s_symbols = std::move(source);
}

WorkspaceSettings::ENVIRONMENT WorkspaceSettings::GetEnvironment() {
    return ENVIRONMENT::PRODUCTION;
}

platform::Promise<std::shared_ptr<WorkspaceSettings>> WorkspaceSettings::Get() {
    return Tools::Engine::CachedOrShipped<WorkspaceSettings>(CACHE_KEY, FILE_PATH);
}

void WorkspaceSettings::Init(const JSONObjectPtr& json) {
    if (!json) return;
    const auto& object = *json;
    const std::string environment = object["environment"].Value();
    for (ENVIRONMENT member : {ENVIRONMENT::STAGE, ENVIRONMENT::PRODUCTION, ENVIRONMENT::LOCAL}) {
        // An unknown name, or a value that is not a string, matches no member, and Environment
        // stays as it was.
        if (object["environment"].IsString() && environment == Tools::WorkspaceEnvironment::Name(member)) {
            Environment = member;
        }
    }
    if (object.Has("requestTimeout")) {
        const int32_t timeout = object["requestTimeout"].AsInt();
        // Zero and negative values fall back to the default; an absent member keeps the current
        // timeout.
        RequestTimeout = timeout > 0 ? timeout : kDefaultRequestTimeout;
    }
    if (object.Has("buildTeamName")) BuildTeamName = object["buildTeamName"].Value();
    // Takes the array form that ToJSON writes. The form given to Save carries an object of symbol
    // -> active instead, which leaves the old list in place for Save to compare with.
    if (auto symbols = object["customSymbols"].AsArray()) {
        CustomSymbols.clear();
        for (const auto& symbol : symbols->Children()) CustomSymbols.push_back(symbol->Value());
    }
    if (object.Has("localIP")) LocalIP = object["localIP"].Value();
}

WorkspaceSettings::JSONObjectPtr WorkspaceSettings::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("environment", Tools::WorkspaceEnvironment::Name(Environment));
    json->Add("requestTimeout", RequestTimeout);
    if (BuildTeamName) json->Add("buildTeamName", *BuildTeamName);
    auto symbols = JSONArray::Make();
    for (const std::string& symbol : CustomSymbols) symbols->Add(symbol);
    json->Add("customSymbols", symbols);
    json->Add("localIP", LocalIP);
    return json;
}

platform::Promise<void> WorkspaceSettings::Save(const JSONObjectPtr& form) {
    // A null form changes no setting, yet the current record is still written out below.
    Init(form);
    SymbolStore* symbols = SymbolStoreNow();
    if (symbols) {
        symbols->SetDependentSymbol(kEnvironmentSymbolKey, GetEnvironmentSymbol());
        if (const JSONObjectPtr chosen = form ? (*form)["customSymbols"].AsObject() : nullptr) {
            // CustomSymbols still holds the previous list, so this has to run before the list is
            // cleared below. With A and B held and a form of B true, C false, A is switched off
            // here; afterwards B is set on, C off, and the list becomes B, C.
            for (const std::string& symbol : CustomSymbols) {
                if (!chosen->Has(symbol)) symbols->AffectIndependentSymbol(symbol, false);
            }
        }
    }
    if (const JSONObjectPtr chosen = form ? (*form)["customSymbols"].AsObject() : nullptr) {
        CustomSymbols.clear();
        for (const auto& [symbol, active] : chosen->Members()) {
            CustomSymbols.push_back(symbol);
            if (symbols) symbols->AffectIndependentSymbol(symbol, active->AsBool());
        }
    }
    // Built after the list is replaced, so both written copies carry the new symbols.
    const JSONObjectPtr json = ToJSON();
    DataCache::CacheJSONObject(CACHE_KEY, json, -1, TIME_UNIT::Milliseconds, true);
    StreamingAssets::SaveObject(FILE_PATH, json);
    if (symbols) symbols->Save();
    return platform::Promise<void>::Resolved();
}

std::string WorkspaceSettings::GetEnvironmentSymbol() const {
    switch (Environment) {
        case ENVIRONMENT::STAGE:
            return "ZK_STAGE";
        case ENVIRONMENT::PRODUCTION:
            return "ZK_PRODUCTION";
        case ENVIRONMENT::LOCAL:
            return "ZK_LOCAL";
    }
    // Reached by a value that no case names; GetUrl throws for such a value instead.
    return "";
}

std::string WorkspaceSettings::GetUrl(std::optional<ENVIRONMENT> environment) const {
    const ServerHostSettings& hosts = ServerHostSettings::Instance();
    switch (environment.value_or(Environment)) {
        case ENVIRONMENT::LOCAL:
            return "http://" + LocalIP + ":3000";
        case ENVIRONMENT::STAGE:
            return "https://" + hosts.StagingHost;
        case ENVIRONMENT::PRODUCTION:
            return "https://" + hosts.ProductionHost;
    }
    throw std::runtime_error(kNoEnvironment);
}

namespace {

// Runs during static initialization. The order relative to initializers in other source files is
// not fixed, so those must not rely on the source being set already.
[[maybe_unused]] const bool s_registered = [] {
    Tools::WorkspaceEnvironment::SetSource(&WorkspaceSettings::GetEnvironment);
    return true;
}();

}  // namespace

}  // namespace Orvane::Services::Backend

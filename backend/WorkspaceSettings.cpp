#include "backend/WorkspaceSettings.h"

#include <exception>

#include "backend/ServerHostSettings.h"
#include "core/data/DataCache.h"
#include "core/web/StreamingAssets.h"

namespace Orvane::Services::Backend {

using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONArray;
using Libs::JSON::JSONObject;
using Tools::Engine::StreamingAssets;

WorkspaceSettings::ENVIRONMENT WorkspaceSettings::GetEnvironment() {
    return ENVIRONMENT::PRODUCTION;
}

platform::Promise<std::shared_ptr<WorkspaceSettings>> WorkspaceSettings::Get() {
    using Result = std::shared_ptr<WorkspaceSettings>;
    if (Result cached = DataCache::GetOne<WorkspaceSettings>(CACHE_KEY)) {
        return platform::Promise<Result>::Resolved(std::move(cached));
    }
    return StreamingAssets::GetObject(FILE_PATH)
        .Catch([](std::exception_ptr) { return JSONObjectPtr(); })
        .Then([](const JSONObjectPtr& json) {
            auto settings = std::make_shared<WorkspaceSettings>();
            settings->Init(json);
            settings->Save();
            return settings;
        });
}

void WorkspaceSettings::Init(const JSONObjectPtr& json) {
    if (!json) return;
    const auto& object = *json;
    const std::string environment = object["environment"].Value();
    for (ENVIRONMENT member : {ENVIRONMENT::STAGE, ENVIRONMENT::PRODUCTION, ENVIRONMENT::LOCAL}) {
        if (object["environment"].IsString() && environment == Tools::WorkspaceEnvironment::Name(member)) {
            Environment = member;
        }
    }
    if (object.Has("requestTimeout")) RequestTimeout = object["requestTimeout"].AsInt();
    if (object.Has("buildTeamName")) BuildTeamName = object["buildTeamName"].Value();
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
    Init(form);
    DataCache::CacheJSONObject(CACHE_KEY, ToJSON(), -1, TIME_UNIT::Milliseconds, true);
    return platform::Promise<void>::Resolved();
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

[[maybe_unused]] const bool s_registered = [] {
    Tools::WorkspaceEnvironment::SetSource(&WorkspaceSettings::GetEnvironment);
    return true;
}();

}  // namespace

}  // namespace Orvane::Services::Backend

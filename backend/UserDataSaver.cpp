/*
 * Keeps the named save modules in one registry and moves their state between memory, the data
 * cache and the backend. Push caches the chosen modules, then posts their JSON. Pull posts the
 * registered names, lets Init replace module state from the reply and cache it, then runs each
 * module's CustomInit. The typed getters and setters go through the "default" module. Caching,
 * resetting, restoring and pushing skip a name that is not registered, so a module has to be added
 * first.
 */
#include "backend/UserDataSaver.h"

#include "backend/RequestHandler.h"
#include "core/log/ZorbelLog.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::CustomUserData {

using Backend::APIResponsePtr;
using Backend::RequestHandler;
using Libs::JSON::JSONArray;
using Libs::JSON::JSONNode;
using Libs::JSON::JSONObject;
using UI::Console::ZorbelLog;

UserDataSaver::Registry& UserDataSaver::Modules() {
    static platform::RunState<Registry> modules;
    return modules.Get();
}

std::string UserDataSaver::ModuleCacheKey(const std::string& name) {
    return std::string(KEY_CACHE) + "_" + name;
}

std::shared_ptr<GlobalSaveModule> UserDataSaver::GetGlobalSave() {
    // Registers and restores the module on the first call, so even a read such as GetInt can add
    // "default" to the registry, and a later push of everything then includes it.
    return AddModule<GlobalSaveModule>(GLOBAL_KEY);
}

void UserDataSaver::SetNode(const std::string& key, const JSONNodePtr& value) {
    GetGlobalSave()->Set(key, value);
}
void UserDataSaver::SetString(const std::string& key, const std::string& value) {
    SetNode(key, JSONNode::FromObject(value));
}
void UserDataSaver::SetInt(const std::string& key, int32_t value) {
    SetNode(key, JSONNode::FromObject(value));
}
void UserDataSaver::SetFloat(const std::string& key, float value) {
    SetNode(key, JSONNode::FromObject(value));
}

UserDataSaver::JSONNodePtr UserDataSaver::GetNode(const std::string& key, const JSONNodePtr& defaultValue) {
    return GetGlobalSave()->Get(key, defaultValue);
}
std::string UserDataSaver::GetString(const std::string& key, const std::string& defaultValue) {
    // Null is passed as the default so that a missing key can be told from a stored value; GetInt
    // and GetFloat do the same.
    const JSONNodePtr node = GetNode(key, nullptr);
    return node ? node->Value() : defaultValue;
}
int32_t UserDataSaver::GetInt(const std::string& key, int32_t defaultValue) {
    const JSONNodePtr node = GetNode(key, nullptr);
    return node ? node->AsInt() : defaultValue;
}
float UserDataSaver::GetFloat(const std::string& key, float defaultValue) {
    const JSONNodePtr node = GetNode(key, nullptr);
    return node ? node->AsFloat() : defaultValue;
}
bool UserDataSaver::GlobalDataHasKey(const std::string& key) {
    return GetGlobalSave()->HasKey(key);
}
void UserDataSaver::DeleteGlobalData(const std::string& key) {
    GetGlobalSave()->DeleteKey(key);
}
void UserDataSaver::DeleteGlobalData() {
    GetGlobalSave()->Reset();
}

platform::Promise<bool> UserDataSaver::Pull() {
    auto names = JSONArray::Make();
    for (const auto& [name, module] : Modules()) names->Add(name);
    auto body = JSONObject::Make();
    body->Add("containers_id", names);
    return RequestHandler::Post(PullRoute, body, true).Then([](const APIResponsePtr& response) {
        // A null response, a response without data and data without the member all end in the
        // throw below, before Init touches any module.
        const auto pulled = response && response->Data ? response->Data->GetNode("custom_user_data") : nullptr;
        if (!pulled || !pulled->IsObject()) throw std::runtime_error(kNoCustomUserData);
        Init(pulled->AsObject());
        std::vector<platform::Promise<bool>> started;
        // Runs after Init so that each module starts from the pulled values. Modules() is read
        // again here, so a module added while the request was under way gets its CustomInit too.
        for (const auto& [name, module] : Modules()) started.push_back(module->CustomInit());
        return platform::Promise<bool>::All(std::move(started)).Then([](const std::vector<bool>&) { return true; });
    });
}

platform::Promise<APIResponsePtr> UserDataSaver::Push() {
    std::vector<std::string> names;
    for (const auto& [name, module] : Modules()) names.push_back(name);
    return Push(names);
}

platform::Promise<APIResponsePtr> UserDataSaver::Push(const std::string& key) {
    // Naming the vector type selects the list overload; passing key alone would call this method
    // again without end.
    return Push(std::vector<std::string>{key});
}

platform::Promise<APIResponsePtr> UserDataSaver::Push(const std::vector<std::string>& keys) {
    // Caching comes before the request, so the cache step does not depend on how the request ends.
    Cache(keys);
    auto modules = JSONObject::Make();
    for (const std::string& key : keys) {
        // With "shop" registered and "foo" not, a list of both sends only "shop". If no listed
        // name is registered, the request still goes out with an empty object.
        if (auto found = Modules().find(key); found != Modules().end()) modules->Add(key, found->second->ToJSON());
    }
    auto body = JSONObject::Make();
    body->Add("custom_user_data", modules);
    return RequestHandler::Post(PushRoute, body, true);
}

void UserDataSaver::Cache() {
    for (const auto& [name, module] : Modules()) module->Cache(ModuleCacheKey(name));
}

void UserDataSaver::Cache(const DataSaveModule& module) {
    for (const auto& [name, registered] : Modules()) {
        // Matched by address, not by content, so an equal copy of a registered module is not
        // found.
        if (registered.get() != &module) continue;
        module.Cache(ModuleCacheKey(name));
        return;
    }
}

void UserDataSaver::Cache(const std::string& key) {
    if (auto found = Modules().find(key); found != Modules().end()) found->second->Cache(ModuleCacheKey(key));
}

void UserDataSaver::Cache(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) Cache(key);
}

void UserDataSaver::Reset(const std::string& key) {
    if (auto found = Modules().find(key); found != Modules().end()) found->second->Reset();
}

void UserDataSaver::RestoreFromCache(bool forceReset) {
    for (const auto& [name, module] : Modules()) module->Restore(ModuleCacheKey(name), forceReset);
}

void UserDataSaver::RestoreFromCache(const std::string& key, bool forceReset) {
    if (auto found = Modules().find(key); found != Modules().end()) {
        found->second->Restore(ModuleCacheKey(key), forceReset);
    }
}

void UserDataSaver::Init(const JSONObjectPtr& json) {
    if (!json) return;
    for (const std::string& key : json->Keys()) {
        auto found = Modules().find(key);
        if (found == Modules().end()) continue;
        const JSONNodePtr member = json->GetNode(key);
        // A module handed anything but an object would be left without state to read or write.
        if (!member || !member->IsObject()) {
            ZorbelLog::LogWarning("Pulled user data for \"" + key + "\" is not an object; the module keeps its state");
            continue;
        }
        // Reset has to come first because a module's Init may only add to what it holds, as
        // ShopSaveModule's does: an old unlocked "a" and a pulled "b" would otherwise leave both.
        found->second->Reset();
        found->second->Init(member->AsObject());
    }
    // Also rewrites the modules the reply did not mention, with their unchanged state.
    Cache();
}

}  // namespace Orvane::Services::CustomUserData

#pragma once
// The registry of the player's save modules: each is registered by name, restored from the data cache ("USER_DATA_"
// + name) when registered, cached on request and pushed to or pulled from the backend as one object of module name
// -> module JSON. The global accessors read and write the free-form module "default". Main thread only.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/APIResponse.h"
#include "backend/DataSaveModule.h"
#include "backend/GlobalSaveModule.h"
#include "platform/async/Promise.h"
#include "platform/collections/OrderedMap.h"
#include "platform/json/JSON.h"

namespace Orvane::Services::CustomUserData {

class UserDataSaver {
public:
    using ModulePtr = std::shared_ptr<DataSaveModule>;
    using Registry = platform::OrderedMap<std::string, ModulePtr>;
    using JSONNodePtr = Libs::JSON::JSONNodePtr;
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    static constexpr const char* PullRoute = "/custom_user_data/get";
    static constexpr const char* PushRoute = "/custom_user_data/send";
    static constexpr const char* KEY_CACHE = "USER_DATA";
    static constexpr const char* GLOBAL_KEY = "default";
    static constexpr const char* kNoCustomUserData = "No Custom User Data";

    UserDataSaver() = delete;

    // The module under the name, made and restored from the cache when there is none yet. Throws
    // std::invalid_argument when the name holds a module of another type.
    template <class T>
    static std::shared_ptr<T> AddModule(const std::string& key) {
        Registry& modules = Modules();
        if (modules.find(key) == modules.end()) {
            auto made = std::make_shared<T>();
            modules.insert_or_assign(key, made);
            made->Restore(ModuleCacheKey(key), false);
        }
        return As<T>(key, modules.at(key));
    }
    // The module under the name, or null; throws std::invalid_argument for a module of another type.
    template <class T>
    static std::shared_ptr<T> GetModule(const std::string& key) {
        const Registry& modules = Modules();
        auto found = modules.find(key);
        return found == modules.end() ? nullptr : As<T>(key, found->second);
    }
    static Registry& Modules();
    // "USER_DATA_" + name.
    static std::string ModuleCacheKey(const std::string& name);

    // ---- The global module, in memory only.
    static std::shared_ptr<GlobalSaveModule> GetGlobalSave();
    static void SetNode(const std::string& key, const JSONNodePtr& value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static JSONNodePtr GetNode(const std::string& key, const JSONNodePtr& defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static bool GlobalDataHasKey(const std::string& key);
    static void DeleteGlobalData(const std::string& key);
    // Resets the global module.
    static void DeleteGlobalData();

    // ---- The backend.
    // Asks for every registered module and applies the reply; rejects with "No Custom User Data" when it lacks the
    // member.
    static platform::Promise<bool> Pull();
    // Caches and sends every module, or only the listed names that are registered.
    static platform::Promise<Backend::APIResponsePtr> Push();
    static platform::Promise<Backend::APIResponsePtr> Push(const std::string& key);
    static platform::Promise<Backend::APIResponsePtr> Push(const std::vector<std::string>& keys);

    // ---- The data cache.
    static void Cache();
    // Under the module's registered name; an unregistered module is not cached.
    static void Cache(const DataSaveModule& module);
    static void Cache(const std::string& key);
    static void Cache(const std::vector<std::string>& keys);
    static void Reset(const std::string& key);
    static void RestoreFromCache(bool forceReset);
    static void RestoreFromCache(const std::string& key, bool forceReset);
    // Applies a pulled object: each member that names a registered module replaces its state. A member that is not
    // an object is logged and skipped, and that module keeps its state. Then every module is cached.
    static void Init(const JSONObjectPtr& json);

private:
    template <class T>
    static std::shared_ptr<T> As(const std::string& key, const ModulePtr& module) {
        auto typed = std::dynamic_pointer_cast<T>(module);
        if (!typed) throw std::invalid_argument("The save module \"" + key + "\" is of another type");
        return typed;
    }
};

}  // namespace Orvane::Services::CustomUserData

#pragma once
// Base of single settings assets (the backend's application settings): one T per process, loaded on the first read
// of Instance() from the resources path "ZorbelData/" + T's class name (content/resources/ZorbelData/<name>.json),
// or made empty in memory when there is no such asset. Every later read gives the same one.
//
//   class AppSettings : public System::ScriptableSingleton<AppSettings> { ... };
//   SKYDASH_REGISTER_ASSET(AppSettings);   // so that the asset file can name its type
//
// A malformed asset file is logged as an error and an empty instance is used. The lookup takes a lock, so threads
// reading it together get one instance.

#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "core/class/FullTypeName.h"
#include "platform/content/Resources.h"
#include "platform/log/Log.h"
#include "platform/reflect/SettingsAsset.h"

namespace System {

template <class T>
class ScriptableSingleton : public platform::SettingsAsset {
public:
    static T& Instance() {
        std::lock_guard lock(_lock);
        if (!_instance) FetchOrCreate();
        return *_instance;
    }
    // Replaces the instance; null makes the next read load or create one again.
    static void SetInstance(std::shared_ptr<T> instance) {
        std::lock_guard lock(_lock);
        _instance = std::move(instance);
    }

    static void CreateOrFetchSettingsAsset() {
        std::lock_guard lock(_lock);
        if (!_instance) FetchOrCreate();
    }

    // The last dot-separated part of T's full name: the asset's name under "ZorbelData/".
    static std::string AssetName() {
        const std::string& full = Orvane::Tools::Class::FullTypeName<T>();
        const size_t dot = full.rfind('.');
        return dot == std::string::npos ? full : full.substr(dot + 1);
    }

    // Assets are read-only in the running game.
    void SaveAssets() {}

protected:
    ScriptableSingleton() = default;

private:
    static void FetchOrCreate() {
        try {
            _instance = platform::Resources::Load<T>("ZorbelData/" + AssetName());
        } catch (const std::exception& e) {
            platform::Log::Error(e.what());
        }
        if (!_instance) _instance = std::shared_ptr<T>(new T());
    }

    inline static std::shared_ptr<T> _instance;
    inline static std::mutex _lock;
};

}  // namespace System

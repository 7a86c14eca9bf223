#pragma once
// Base of the marketing services' settings assets, each at resources T::filePath + "/" + T::fileName: loaded on the
// first read of Instance() (a malformed asset is logged as an error), or made in memory with T's defaults when there
// is none, and the same one afterwards.
//
//   class MonetizationConfig : public MarketingAsset<MonetizationConfig> { ... filePath, fileName ... };

#include <exception>
#include <memory>
#include <string>

#include "platform/content/Resources.h"
#include "platform/log/Log.h"
#include "platform/reflect/SettingsAsset.h"

template <class T>
class MarketingAsset : public platform::SettingsAsset {
public:
    static T& Instance() {
        if (!_instance) {
            try {
                _instance = platform::Resources::Load<T>(std::string(T::filePath) + "/" + T::fileName);
            } catch (const std::exception& e) {
                platform::Log::Error(e.what());
            }
            if (!_instance) _instance = std::make_shared<T>();
        }
        return *_instance;
    }
    // Replaces the instance; null makes the next read load it again.
    static void SetInstance(std::shared_ptr<T> instance) { _instance = std::move(instance); }

private:
    inline static std::shared_ptr<T> _instance;
};

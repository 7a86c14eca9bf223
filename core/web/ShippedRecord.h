#pragma once
// A record that lives in the data cache and starts from a file the game ships: the cached record when there is
// one, else one made from the read-only file (with its defaults when the file cannot be read), which is then saved
// so that later runs find it in the cache.

#include <exception>
#include <memory>
#include <string>

#include "core/data/DataCache.h"
#include "core/web/StreamingAssets.h"
#include "platform/async/Promise.h"

namespace Orvane::Tools::Engine {

// T is a record with Init(JSONObjectPtr) and Save(). Never rejects.
template <class T>
platform::Promise<std::shared_ptr<T>> CachedOrShipped(const std::string& cacheKey, const std::string& filePath) {
    using Result = std::shared_ptr<T>;
    if (Result cached = Services::DevTools::Cache::DataCache::GetOne<T>(cacheKey)) {
        return platform::Promise<Result>::Resolved(std::move(cached));
    }
    return StreamingAssets::GetObject(filePath)
        .Catch([](std::exception_ptr) { return StreamingAssets::JSONObjectPtr(); })
        .Then([](const StreamingAssets::JSONObjectPtr& json) {
            auto record = std::make_shared<T>();
            record->Init(json);
            record->Save();
            return record;
        });
}

}  // namespace Orvane::Tools::Engine

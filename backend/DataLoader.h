#pragma once
// How the backend services load and send records: one call names a route, its parameters, where the answer is
// cached and for how long, and optionally a read-only data file of the app that may answer in place of the server.
//
// Answers come in this order: a valid cache entry at once; a stale entry at once while the network refreshes it in
// the background (a failure of that refresh is dropped); otherwise the data file and the network side by side, the
// file answering when it yields an array; otherwise the network. Network records merge into the cached ones
// (IsSame, then the cached record's Update, which keeps the cached object), and the network's answer is the one
// cached. A reply that lacks what the call reads rejects and leaves the cache as it was.
//
// In front of the network stands the offline gate of this build: only back-office requests (adminUse) and routes
// holding "public" are sent; every other request is refused at once with "OFFLINE SELECTED" ("SETUP NO INTERNET"
// for maps), and nothing is sent, flushed or pooled. A poolable request flushes the request pool first and is kept
// in it when it fails with "Cannot resolve destination host".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/APIResponse.h"
#include "backend/FormFile.h"
#include "backend/RequestsPool.h"
#include "backend/WorkspaceSettings.h"
#include "core/data/DataCache.h"
#include "core/json/JSONExtensions.h"
#include "core/web/StreamingAssets.h"
#include "platform/async/Promise.h"
#include "platform/json/JSON.h"

namespace Orvane::Services::Backend {

class DataLoader {
public:
    using ENVIRONMENT = WorkspaceSettings::ENVIRONMENT;
    using Environment = std::optional<ENVIRONMENT>;
    using Text = std::optional<std::string>;
    using TIME_UNIT = DevTools::Cache::TIME_UNIT;
    using JSONArrayPtr = Libs::JSON::JSONArrayPtr;
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using FormFilePtr = std::shared_ptr<const FormFile>;
    template <typename T>
    using RecordList = std::vector<std::shared_ptr<T>>;
    template <typename T>
    using RecordMap = Tools::Extensions::RecordMap<T>;

    static constexpr const char* kOffline = "OFFLINE SELECTED";
    static constexpr const char* kNoInternet = "SETUP NO INTERNET";
    static constexpr const char* kNoDataKey = "dataKey should be defined";

    DataLoader() = delete;

    // GetData for one record: the first one, or none for an empty list.
    template <Tools::Extensions::JSONRecord T>
    static platform::Promise<std::shared_ptr<T>> GetOne(
        const std::string& route, Text dataKey = {}, JSONObjectPtr parameters = nullptr, Text cacheKey = {},
        bool useAppSlug = true, Text pathInStreamingAssets = {}, bool adminUse = false, bool poolRequest = false,
        bool forceReset = false, bool needSDKInitialized = true, FormFilePtr file = nullptr, int32_t nbCacheTime = 3,
        TIME_UNIT timeUnit = TIME_UNIT::Hours, Environment environment = {}) {
        return GetData<T>(route, dataKey, parameters, cacheKey, useAppSlug, false, pathInStreamingAssets, adminUse,
                          poolRequest, forceReset, needSDKInitialized, file, nbCacheTime, timeUnit, environment)
            .Then([](const RecordList<T>& list) { return list.empty() ? nullptr : list.front(); });
    }

    template <Tools::Extensions::JSONRecord T>
    static platform::Promise<RecordList<T>> GetList(
        const std::string& route, Text dataKey = {}, JSONObjectPtr parameters = nullptr, Text cacheKey = {},
        bool useAppSlug = true, Text pathInStreamingAssets = {}, bool adminUse = false, bool poolRequest = false,
        bool forceReset = false, bool needSDKInitialized = true, FormFilePtr file = nullptr, int32_t nbCacheTime = 3,
        TIME_UNIT timeUnit = TIME_UNIT::Hours, Environment environment = {}) {
        return GetData<T>(route, dataKey, parameters, cacheKey, useAppSlug, true, pathInStreamingAssets, adminUse,
                          poolRequest, forceReset, needSDKInitialized, file, nbCacheTime, timeUnit, environment);
    }

    template <Tools::Extensions::JSONRecord T>
    static platform::Promise<RecordList<T>> GetData(const std::string& route, Text dataKey, JSONObjectPtr parameters,
                                                    Text cacheKey, bool useAppSlug, bool isList,
                                                    Text pathInStreamingAssets, bool adminUse, bool poolRequest,
                                                    bool forceReset, bool needSDKInitialized, FormFilePtr file,
                                                    int32_t nbCacheTime, TIME_UNIT timeUnit,
                                                    Environment environment = {}) {
        using DevTools::Cache::DataCache;
        using Extensions = Tools::Extensions::JSONExtensions;
        Steps<RecordList<T>> steps;
        steps.cached = [cacheKey, environment](DevTools::Cache::CachedDataPtr& entry) {
            return DataCache::GetList<T>(*cacheKey, entry, false, environment);
        };
        steps.stale = [](DevTools::Cache::CachedData& entry) {
            return entry.ConvertToList<T>().value_or(RecordList<T>{});
        };
        steps.storeNetwork = [cacheKey, nbCacheTime, timeUnit, environment](const JSONArrayPtr& array) {
            RecordList<T> records = Extensions::ConvertIntoList<T>(array);
            if (!cacheKey) return records;
            MergeIntoCached<T>(records, *cacheKey, environment);
            DataCache::CacheList<T>(*cacheKey, records, nbCacheTime, timeUnit, false, environment);
            return records;
        };
        steps.storeFile = [cacheKey, nbCacheTime, timeUnit, environment](const JSONArrayPtr& array) {
            RecordList<T> records = Extensions::ConvertIntoList<T>(array);
            if (cacheKey) DataCache::CacheList<T>(*cacheKey, records, nbCacheTime, timeUnit, false, environment);
            return records;
        };
        return Load<RecordList<T>>(std::move(steps), cacheKey, pathInStreamingAssets, adminUse && forceReset,
                                   environment, [=] {
                                       return GetInternetArray(route, dataKey, parameters, useAppSlug, isList, adminUse,
                                                               poolRequest, needSDKInitialized, file);
                                   });
    }

    // Note the order: needSDKInitialized before forceReset, and no file. Stale maps do not answer.
    template <Tools::Extensions::JSONRecord T>
    static platform::Promise<RecordMap<T>> GetMap(const std::string& route, Text dataKey = {},
                                                  JSONObjectPtr parameters = nullptr, Text cacheKey = {},
                                                  bool useAppSlug = true, Text pathInStreamingAssets = {},
                                                  bool adminUse = false, bool poolRequest = false,
                                                  bool needSDKInitialized = true, bool forceReset = false,
                                                  int32_t nbCacheTime = 3, TIME_UNIT timeUnit = TIME_UNIT::Hours,
                                                  Environment environment = {}) {
        using DevTools::Cache::DataCache;
        using Extensions = Tools::Extensions::JSONExtensions;
        using Map = RecordMap<T>;
        const bool bypass = adminUse && forceReset;
        if (cacheKey && !bypass) {
            if (auto cached = DataCache::GetDictionary<T>(*cacheKey, false, environment))
                return platform::Promise<Map>::Resolved(std::move(*cached));
        }
        auto networkCached = std::make_shared<bool>(false);
        const auto store = [cacheKey, nbCacheTime, timeUnit, environment](const JSONObjectPtr& object) {
            Map map = Extensions::ConvertIntoDictionary<T>(object);
            if (cacheKey) DataCache::CacheDictionary(*cacheKey, map, nbCacheTime, timeUnit, false, environment);
            return map;
        };
        platform::Promise<Map> network =
            GetInternetObject(route, dataKey, parameters, useAppSlug, adminUse, poolRequest, needSDKInitialized)
                .Then([store, networkCached, cacheKey](const JSONObjectPtr& object) {
                    Map map = store(object);
                    *networkCached = cacheKey.has_value();
                    return map;
                });
        if (bypass || !pathInStreamingAssets) return network;
        platform::Promise<Map> answer;
        Tools::Engine::StreamingAssets::GetObject(*pathInStreamingAssets, environment)
            .Then([=](const JSONObjectPtr& object) mutable {
                if (!object) return Forward(network, answer);
                if (!*networkCached) return answer.Resolve(store(object));
                answer.Resolve(DataCache::GetDictionary<T>(*cacheKey, false, environment).value_or(Map{}));
            })
            .Catch([=](std::exception_ptr) mutable { Forward(network, answer); });
        return answer;
    }

    // GetData with raw arrays: nothing is converted or merged.
    static platform::Promise<JSONArrayPtr> GetJSONArray(
        const std::string& route, Text dataKey = {}, JSONObjectPtr parameters = nullptr, Text cacheKey = {},
        bool useAppSlug = true, Text pathInStreamingAssets = {}, bool adminUse = false, bool poolRequest = false,
        bool forceReset = false, bool needSDKInitialized = true, FormFilePtr file = nullptr, int32_t nbCacheTime = 3,
        TIME_UNIT timeUnit = TIME_UNIT::Hours, Environment environment = {});

    // The network step of lists (the array under dataKey) and single records (the object under dataKey, or "data"
    // itself, as a one-element array).
    static platform::Promise<JSONArrayPtr> GetInternetArray(const std::string& route, Text dataKey,
                                                            JSONObjectPtr parameters, bool useAppSlug, bool isList,
                                                            bool adminUse, bool poolRequest, bool needSDKInitialized,
                                                            FormFilePtr file = nullptr);
    // The network step of maps: the object under dataKey, or "data" itself.
    static platform::Promise<JSONObjectPtr> GetInternetObject(const std::string& route, Text dataKey,
                                                              JSONObjectPtr parameters, bool useAppSlug, bool adminUse,
                                                              bool poolRequest, bool needSDKInitialized,
                                                              FormFilePtr file = nullptr);

    static platform::Promise<bool> FlushRequestsPool(bool isSDKInit);
    // The one pool of the run, made (and loaded from the store) on first use.
    static RequestsPool& REQUESTS_POOL();

    // Lets player routes through the offline gate, for the tests of their reply paths against a loopback server.
    // Off in everything the app ships: nothing but a test turns it on.
    static void SetPlayerRoutesOpenForTests(bool open);

private:
    // What one kind of result makes of a cache entry and of the answers.
    template <typename Result>
    struct Steps {
        // A valid entry's result, handing the entry itself back (valid or not).
        std::function<std::optional<Result>(DevTools::Cache::CachedDataPtr&)> cached;
        std::function<Result(DevTools::Cache::CachedData&)> stale;
        std::function<Result(const JSONArrayPtr&)> storeNetwork;
        std::function<Result(const JSONArrayPtr&)> storeFile;
    };

    template <typename Result>
    static void Forward(const platform::Promise<Result>& from, platform::Promise<Result> to) {
        from.Then([to](const Result& value) mutable { to.Resolve(value); })
            .Catch([to](std::exception_ptr error) mutable { to.Reject(error); });
    }

    // The cache-first order shared by records and raw arrays.
    template <typename Result, typename Network>
    static platform::Promise<Result> Load(Steps<Result> steps, const Text& cacheKey, const Text& path, bool bypass,
                                          Environment environment, Network startNetwork) {
        DevTools::Cache::CachedDataPtr entry;
        if (cacheKey && !bypass) {
            if (auto cached = steps.cached(entry)) return platform::Promise<Result>::Resolved(std::move(*cached));
        }
        struct NetworkState {
            std::optional<Result> result;
        };
        auto state = std::make_shared<NetworkState>();
        platform::Promise<Result> network =
            startNetwork().Then([storeNetwork = steps.storeNetwork, state](const JSONArrayPtr& array) {
                Result result = storeNetwork(array);
                state->result = result;
                return result;
            });
        if (entry && entry->GetJSONArray()) {
            network.Catch([](std::exception_ptr) {});  // the stale entry has answered; a failed refresh changes nothing
            return platform::Promise<Result>::Resolved(steps.stale(*entry));
        }
        if (bypass || !path) return network;
        platform::Promise<Result> answer;
        Tools::Engine::StreamingAssets::GetArray(*path, environment)
            .Then([storeFile = steps.storeFile, state, network, answer](const JSONArrayPtr& array) mutable {
                if (!array) return Forward(network, answer);
                if (state->result) return answer.Resolve(*state->result);
                answer.Resolve(storeFile(array));
            })
            .Catch([network, answer](std::exception_ptr) { Forward(network, answer); });
        return answer;
    }

    // Each new record that IsSame as a cached one is replaced by that cached record, updated from it.
    template <Tools::Extensions::JSONRecord T>
    static void MergeIntoCached(RecordList<T>& records, const std::string& cacheKey, Environment environment) {
        DevTools::Cache::CachedDataPtr entry;
        DevTools::Cache::DataCache::GetList<T>(cacheKey, entry, false, environment);
        if (!entry) return;
        const RecordList<T> cached = entry->ConvertToList<T>().value_or(RecordList<T>{});
        for (auto& record : records) {
            for (const auto& old : cached) {
                if (!record->IsSame(old)) continue;
                old->Update(record);
                record = old;
                break;
            }
        }
    }
};

}  // namespace Orvane::Services::Backend

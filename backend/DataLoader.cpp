/*
 * Sends requests through the offline gate, the request pool and RequestHandler, and unpacks the
 * replies for the caching templates of the class. GetInternetArray and GetInternetObject check the
 * gate, call Send and pick the wanted part of the reply. GetJSONArray supplies Load with the steps
 * for raw arrays, and Load decides which source answers. Failures reach the caller as rejected
 * promises, including exceptions thrown while a reply is read.
 */
#include "backend/DataLoader.h"

#include "backend/APIRequest.h"
#include "backend/RequestHandler.h"
#include "platform/loop/RunState.h"
#include "platform/net/HttpErrors.h"

namespace Orvane::Services::Backend {

using DevTools::Cache::CachedDataPtr;
using DevTools::Cache::DataCache;
using Libs::JSON::JSONArray;
using Libs::JSON::JSONArrayPtr;
using Libs::JSON::JSONNodePtr;
using Libs::JSON::JSONObjectPtr;

namespace {

// Shared by the whole process and not reset between runs, so a test that opens the gate has to
// close it again.
bool g_playerRoutesOpen = false;

bool PassesGate(const std::string& route, bool adminUse) {
    return adminUse || route.find("public") != std::string::npos || g_playerRoutesOpen;
}

// Key "items" and route "shop/list" give "Missing items in the reply of shop/list".
std::string Missing(const std::string& what, const std::string& route) {
    return "Missing " + what + " in the reply of " + route;
}

// The post itself, behind a flush of the pool for a poolable request; a poolable request that fails because the
// server's name cannot be resolved is kept for later.
platform::Promise<APIResponsePtr> Send(const std::string& route, const JSONObjectPtr& parameters, bool useAppSlug,
                                       bool adminUse, bool poolRequest, bool needSDKInitialized,
                                       const DataLoader::FormFilePtr& file) {
    // A request that is not poolable starts from a resolved promise, so both kinds share the chain
    // below. A flush that rejects skips the post and ends in the same Catch.
    platform::Promise<bool> flushed =
        poolRequest ? DataLoader::FlushRequestsPool(false) : platform::Promise<bool>::Resolved(true);
    // Copies of this promise share one state, so the lambdas below settle the one the caller
    // holds.
    platform::Promise<APIResponsePtr> sent;
    flushed
        .Then([=](bool) {
            // The admin post takes useAppSlug and the environment; the player post takes
            // needSDKInitialized instead.
            return adminUse ? RequestHandler::PostAsAdmin(route, parameters, useAppSlug, false, file,
                                                          WorkspaceSettings::GetEnvironment())
                            : RequestHandler::Post(route, parameters, needSDKInitialized, file);
        })
        .Then([sent](const APIResponsePtr& response) mutable { sent.Resolve(response); })
        .Catch([=](std::exception_ptr error) mutable {
            // Pooling does not hide the failure: the caller is still rejected with the same error.
            if (poolRequest && platform::ErrorMessage(error) == platform::HttpErrors::CannotResolveHost) {
                DataLoader::REQUESTS_POOL().AddRequest(std::make_shared<APIRequest>(route, parameters, useAppSlug));
            }
            sent.Reject(error);
        });
    return sent;
}

// The object under dataKey, or "data" itself without one; nothing when the reply lacks it.
JSONObjectPtr ObjectOf(const APIResponsePtr& response, const DataLoader::Text& dataKey) {
    if (!response->Data) return nullptr;
    if (!dataKey) return response->Data;
    const JSONNodePtr member = response->Data->GetNode(*dataKey);
    // A member of another type, such as an array, counts as absent.
    return member && member->IsObject() ? member->AsObject() : nullptr;
}

}  // namespace

void DataLoader::SetPlayerRoutesOpenForTests(bool open) {
    g_playerRoutesOpen = open;
}

RequestsPool& DataLoader::REQUESTS_POOL() {
    static platform::RunState<std::shared_ptr<RequestsPool>> pool;
    std::shared_ptr<RequestsPool>& current = pool.Get();
    if (!current) current = std::make_shared<RequestsPool>();
    return *current;
}

platform::Promise<bool> DataLoader::FlushRequestsPool(bool isSDKInit) {
    return REQUESTS_POOL().Flush(isSDKInit);
}

platform::Promise<JSONArrayPtr> DataLoader::GetInternetArray(const std::string& route, Text dataKey,
                                                             JSONObjectPtr parameters, bool useAppSlug, bool isList,
                                                             bool adminUse, bool poolRequest, bool needSDKInitialized,
                                                             FormFilePtr file) {
    // The gate comes before Send, because Send would already start the flush of the pool.
    if (!PassesGate(route, adminUse)) return platform::Promise<JSONArrayPtr>::Rejected(platform::MakeError(kOffline));
    return Send(route, parameters, useAppSlug, adminUse, poolRequest, needSDKInitialized, file)
        .Then([route, dataKey, isList](const APIResponsePtr& response) {
            // Wrapping the record lets single records and lists share one conversion and caching
            // path: without a key, "data" holding {"id": 7} becomes [{"id": 7}].
            if (!isList) {
                const JSONObjectPtr object = ObjectOf(response, dataKey);
                if (!object) throw std::runtime_error(Missing(dataKey.value_or("data"), route));
                auto array = JSONArray::Make();
                array->Add(object);
                return array;
            }
            // The check runs in the reply handler, so a list call without a key is rejected only
            // after its request was sent.
            if (!dataKey) throw std::runtime_error(kNoDataKey);
            const JSONNodePtr member = response->Data ? response->Data->GetNode(*dataKey) : nullptr;
            // An empty array is a valid answer and passes.
            if (!member || !member->IsArray()) throw std::runtime_error(Missing(*dataKey, route));
            return member->AsArray();
        });
}

platform::Promise<JSONObjectPtr> DataLoader::GetInternetObject(const std::string& route, Text dataKey,
                                                               JSONObjectPtr parameters, bool useAppSlug, bool adminUse,
                                                               bool poolRequest, bool needSDKInitialized,
                                                               FormFilePtr file) {
    if (!PassesGate(route, adminUse)) {
        return platform::Promise<JSONObjectPtr>::Rejected(platform::MakeError(kNoInternet));
    }
    return Send(route, parameters, useAppSlug, adminUse, poolRequest, needSDKInitialized, file)
        .Then([route, dataKey](const APIResponsePtr& response) {
            const JSONObjectPtr object = ObjectOf(response, dataKey);
            // Without a key the message names "data", the part that was looked for.
            if (!object) throw std::runtime_error(Missing(dataKey.value_or("data"), route));
            return object;
        });
}

platform::Promise<JSONArrayPtr> DataLoader::GetJSONArray(const std::string& route, Text dataKey,
                                                         JSONObjectPtr parameters, Text cacheKey, bool useAppSlug,
                                                         Text pathInStreamingAssets, bool adminUse, bool poolRequest,
                                                         bool forceReset, bool needSDKInitialized, FormFilePtr file,
                                                         int32_t nbCacheTime, TIME_UNIT timeUnit,
                                                         Environment environment) {
    Steps<JSONArrayPtr> steps;
    // Load calls this only when there is a cache key, so the dereference holds. A stale entry
    // comes back through the entry parameter even though the result is empty.
    steps.cached = [cacheKey, environment](CachedDataPtr& entry) -> std::optional<JSONArrayPtr> {
        JSONArrayPtr array = DataCache::GetJSONArray(*cacheKey, entry, false, environment);
        if (!array) return std::nullopt;
        return array;
    };
    // The caller gets a clone, so changing the result leaves the cached entry alone. Load has
    // already checked that the entry holds an array.
    steps.stale = [](DevTools::Cache::CachedData& entry) { return entry.GetJSONArray()->Clone()->AsArray(); };
    const auto store = [cacheKey, nbCacheTime, timeUnit, environment](const JSONArrayPtr& array) {
        if (cacheKey) DataCache::CacheJSONArray(*cacheKey, array, nbCacheTime, timeUnit, false, environment);
        return array;
    };
    // If the file answers first, its array is cached and the network's later one replaces it. If
    // the network is first, Load answers with that result and skips storeFile.
    steps.storeNetwork = store;
    steps.storeFile = store;
    // forceReset counts only together with adminUse. It skips the cache read and the data file,
    // but the network's answer is still cached. The environment selects the cache and the file and
    // is not passed to the network step.
    return Load<JSONArrayPtr>(std::move(steps), cacheKey, pathInStreamingAssets, adminUse && forceReset, environment,
                              [=] {
                                  return GetInternetArray(route, dataKey, parameters, useAppSlug, true, adminUse,
                                                          poolRequest, needSDKInitialized, file);
                              });
}

}  // namespace Orvane::Services::Backend

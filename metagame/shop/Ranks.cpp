/*
 * Posts scores and loads leaderboard pages, with the cache key as the link between the two. The
 * three public readers each pair a route with a list type and hand over to GetPage, which stores
 * the page under GetCacheKey; Send removes the keys built by the same function.
 */
#include "metagame/shop/Ranks.h"

#include "backend/DataLoader.h"
#include "backend/Encryption.h"
#include "backend/RequestHandler.h"
#include "core/data/DataCache.h"

namespace Orvane::Services::MetaGame::Ranking {

using DevTools::Cache::DataCache;
using Libs::JSON::JSONObject;

std::string Ranks::GetCacheKey(const std::string& rankId, RANKS_TYPE type) {
    // Anything but GLOBAL and FRIENDS falls to "mixed". For rank id "weekly" and FRIENDS the key
    // is "RANKS_weekly_friends".
    const char* word = type == RANKS_TYPE::GLOBAL ? "global" : type == RANKS_TYPE::FRIENDS ? "friends" : "mixed";
    return "RANKS_" + rankId + "_" + word;
}

platform::Promise<Backend::APIResponsePtr> Ranks::Send(int32_t score, const std::string& rankId) {
    auto parameters = JSONObject::Make();
    // Read once, because the same value is sent and goes into scoreKey.
    const double timestamp = DataCache::GetTimeStamp();
    parameters->Add("score", score);
    parameters->Add("timestamp", timestamp);
    try {
        parameters->Add("scoreKey", Backend::Encryption::Encrypt(int64_t{score}, timestamp));
    } catch (...) {
        // Leaves before the cache is touched: with no key nothing is posted and the cached pages
        // stay.
        return platform::Promise<Backend::APIResponsePtr>::Rejected(std::current_exception());
    }
    parameters->Add("rank_id", rankId);
    // The pages go whatever the post's outcome, so the next read goes past the cache.
    for (RANKS_TYPE type : {RANKS_TYPE::FRIENDS, RANKS_TYPE::GLOBAL, RANKS_TYPE::MIXED})
        DataCache::RemoveOne(GetCacheKey(rankId, type));
    // By now each list's key has been removed. A new RANKS_TYPE value has to join the loop above,
    // or its page would outlive a sent score.
    return Backend::RequestHandler::Post(SEND_ROUTE, parameters, true, nullptr);
}

platform::Promise<RankResponsePtr> Ranks::GetPage(const char* route, RANKS_TYPE type, const std::string& rankId,
                                                  std::optional<int32_t> startIndex) {
    auto parameters = JSONObject::Make();
    parameters->Add("rank_id", rankId);
    // Sent as text, and left out altogether when no index is given.
    if (startIndex) parameters->Add("startIndex", std::to_string(*startIndex));
    // The lifetime is 3 * 3600000 = 10800000, which is three hours only with the unit
    // Milliseconds; change both together.
    return Backend::DataLoader::GetOne<RankResponse>(route, {}, parameters, GetCacheKey(rankId, type), true, {}, false,
                                                     false, false, true, nullptr, 3 * 3600000,
                                                     DevTools::Cache::TIME_UNIT::Milliseconds);
}

platform::Promise<RankResponsePtr> Ranks::GetRanks(const std::string& rankId, std::optional<int32_t> startIndex) {
    return GetPage(MIXED_ROUTE, RANKS_TYPE::MIXED, rankId, startIndex);
}

platform::Promise<RankResponsePtr> Ranks::GetGlobalRanks(const std::string& rankId, std::optional<int32_t> startIndex) {
    return GetPage(GLOBAL_ROUTE, RANKS_TYPE::GLOBAL, rankId, startIndex);
}

platform::Promise<RankResponsePtr> Ranks::GetFriendsRanks(const std::string& rankId,
                                                          std::optional<int32_t> startIndex) {
    return GetPage(FRIENDS_ROUTE, RANKS_TYPE::FRIENDS, rankId, startIndex);
}

}  // namespace Orvane::Services::MetaGame::Ranking

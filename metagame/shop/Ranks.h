#pragma once
// Leaderboards: the player's score sent for a leaderboard id (signed, straight through the request pipeline) and
// the pages of ranked users in three lists, each cached for three hours and dropped when a score is sent.

#include <optional>
#include <string>

#include "backend/APIResponse.h"
#include "metagame/shop/RANKS_TYPE.h"
#include "metagame/shop/RankResponse.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::MetaGame::Ranking {

class Ranks {
public:
    static constexpr const char* SEND_ROUTE = "/ranking/send/score";
    static constexpr const char* MIXED_ROUTE = "/ranking/get";
    static constexpr const char* GLOBAL_ROUTE = "/ranking/get/global";
    static constexpr const char* FRIENDS_ROUTE = "/ranking/get/friends";

    Ranks() = delete;

    static platform::Promise<Backend::APIResponsePtr> Send(int32_t score, const std::string& rankId);
    static platform::Promise<RankResponsePtr> GetRanks(const std::string& rankId,
                                                       std::optional<int32_t> startIndex = {});
    static platform::Promise<RankResponsePtr> GetGlobalRanks(const std::string& rankId,
                                                             std::optional<int32_t> startIndex = {});
    static platform::Promise<RankResponsePtr> GetFriendsRanks(const std::string& rankId,
                                                              std::optional<int32_t> startIndex = {});
    // "RANKS_" + rank id + "_" + "global", "friends" or "mixed".
    static std::string GetCacheKey(const std::string& rankId, RANKS_TYPE type);

private:
    static platform::Promise<RankResponsePtr> GetPage(const char* route, RANKS_TYPE type, const std::string& rankId,
                                                      std::optional<int32_t> startIndex);
};

}  // namespace Orvane::Services::MetaGame::Ranking

#pragma once
// A page of a leaderboard: the reply envelope with the ranked users in server order and the player's own line.

#include <memory>
#include <vector>

#include "backend/APIResponse.h"
#include "metagame/shop/UserRank.h"

namespace Orvane::Services::MetaGame::Ranking {

class RankResponse : public Backend::APIResponse {
public:
    using APIResponse::Init;
    // The envelope's keys, then "ranks" (an array of user ranks) and "my_rank".
    void Init(const JSONObjectPtr& json) override;
    // The envelope, then "ranks", then "my_rank" (an empty object when there is none).
    JSONObjectPtr ToJSON() const override;

    std::vector<UserRankPtr> Ranks;
    UserRankPtr MyRank;
};

using RankResponsePtr = std::shared_ptr<RankResponse>;

}  // namespace Orvane::Services::MetaGame::Ranking

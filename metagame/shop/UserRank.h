#pragma once
// A user's line in a leaderboard: the profile, its best score, its place and the leaderboard's id.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/User.h"

namespace Orvane::Services::MetaGame::Ranking {

class UserRank : public Backend::User {
public:
    using User::Init;
    // The user's keys, then "best_score" and "rank" (0 when missing) and "rank_id".
    void Init(const JSONObjectPtr& json) override;
    // The user's object, then "best_score", "rank", "rank_id" (left out when unset).
    JSONObjectPtr ToJSON() const override;

    // BestScore read as a number with nbDigits decimals: 12345 with 2 gives 123.45.
    double ScoreDouble(int nbDigits) const;

    int32_t BestScore = 0;
    // 1 for the first place.
    int32_t Rank = 0;
    std::optional<std::string> RankId;
};

using UserRankPtr = std::shared_ptr<UserRank>;

}  // namespace Orvane::Services::MetaGame::Ranking

/*
 * Adds a leaderboard line's score, place and id to the JSON that the base user reads and writes,
 * and scales the integer score for display.
 */
#include "metagame/shop/UserRank.h"

#include <cmath>

namespace Orvane::Services::MetaGame::Ranking {

void UserRank::Init(const JSONObjectPtr& json) {
    User::Init(json);
    if (!json) return;
    BestScore = (*json)["best_score"].AsInt();
    Rank = (*json)["rank"].AsInt();
    const auto& rankId = (*json)["rank_id"];
    // A missing key and an explicit null both become nullopt, so ToJSON leaves the key out for
    // either.
    RankId = rankId.IsNone() || rankId.IsNull() ? std::nullopt : std::optional<std::string>(rankId.Value());
}

UserRank::JSONObjectPtr UserRank::ToJSON() const {
    JSONObjectPtr json = User::ToJSON();
    json->Add("best_score", BestScore);
    json->Add("rank", Rank);
    if (RankId) json->Add("rank_id", *RankId);
    return json;
}

double UserRank::ScoreDouble(int nbDigits) const {
    return BestScore / std::pow(10.0, nbDigits);
}

}  // namespace Orvane::Services::MetaGame::Ranking

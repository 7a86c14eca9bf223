/*
 * Converts a leaderboard page to and from JSON, with APIResponse handling the envelope first in
 * both directions.
 */
#include "metagame/shop/RankResponse.h"

namespace Orvane::Services::MetaGame::Ranking {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONObject;

void RankResponse::Init(const JSONObjectPtr& json) {
    APIResponse::Init(json);
    if (!json) return;
    // Emptied first, so a second Init replaces the page; a reply without "ranks" leaves the list
    // empty.
    Ranks.clear();
    if (auto ranks = (*json)["ranks"].AsArray()) {
        for (const auto& node : ranks->Children()) {
            // Entries that are not objects are dropped, so Ranks can be shorter than the array
            // sent.
            if (!node->IsObject()) continue;
            auto rank = std::make_shared<UserRank>();
            rank->Init(node->AsObject());
            Ranks.push_back(rank);
        }
    }
    // Reset so that an earlier reply's line does not linger.
    MyRank = nullptr;
    if (auto mine = (*json)["my_rank"].AsObject()) {
        MyRank = std::make_shared<UserRank>();
        MyRank->Init(mine);
    }
}

RankResponse::JSONObjectPtr RankResponse::ToJSON() const {
    JSONObjectPtr json = APIResponse::ToJSON();
    auto ranks = JSONArray::Make();
    for (const auto& rank : Ranks)
        if (rank) ranks->Add(rank->ToJSON());
    json->Add("ranks", ranks);
    json->Add("my_rank", MyRank ? Libs::JSON::JSONNodePtr(MyRank->ToJSON()) : JSONObject::Make());
    return json;
}

}  // namespace Orvane::Services::MetaGame::Ranking

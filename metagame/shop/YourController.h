#pragma once
// The player's own line under a leaderboard page: shown only when the page says where the player stands with a
// score, at the player's own place.

#include "metagame/shop/RankLine.h"
#include "metagame/shop/RankResponse.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane::Services::MetaGame::Ranking {

class YourController : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<YourController>& type);

    // Shows this object when the page has the player's rank with a best score other than 0, and fills yourLine.
    void Init(const RankResponsePtr& response);

    platform::Ref<RankLine> yourLine;
};

}  // namespace Orvane::Services::MetaGame::Ranking

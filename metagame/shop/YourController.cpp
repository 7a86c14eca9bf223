/*
 * Fills the player's own line from a leaderboard response, or hides the whole object when there is
 * no score to show.
 */
#include "metagame/shop/YourController.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Services::MetaGame::Ranking {

void YourController::Reflect(platform::TypeBuilder<YourController>& type) {
    type.Field("yourLine", &YourController::yourLine);
}

void YourController::Init(const RankResponsePtr& response) {
    const UserRankPtr mine = response ? response->MyRank : nullptr;
    const bool shown = mine && mine->BestScore != 0;
    // Set before the early return, so a later response without a score hides a line shown earlier.
    Object().SetActive(shown);
    if (!shown) return;
    if (RankLine* line = yourLine.Get()) line->Init(mine, 0);
}

}  // namespace Orvane::Services::MetaGame::Ranking

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::Ranking::YourController);

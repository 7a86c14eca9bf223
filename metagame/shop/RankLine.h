#pragma once
// One line of a leaderboard: a ranked user's place, name, best score and profile picture, coloured for the podium and
// for the player's own line. Names are other players' own text, so they are shown exactly as typed, never as markup.

#include <cstdint>

#include "metagame/shop/Colors.h"
#include "metagame/shop/RankLineFields.h"
#include "metagame/shop/UserRank.h"
#include "platform/scene/Behaviour.h"

namespace Orvane::Services::MetaGame::Ranking {

class RankLine : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<RankLine>& type);

    // Shows the rank at that place; the player's own line given place 0 shows its own Rank. The picture follows
    // when it arrives, fitted to cover the Profile image; without one the image stays as it was.
    virtual void Init(const UserRankPtr& rank, int32_t position);

    // Whether the rank is the player's: both it and the session have an id, and they are the same.
    static bool IsMe(const UserRank& rank);

    RankLineFields Fields;
    Colors colors;

private:
    void ShowPicture(const UserRank& rank);
};

}  // namespace Orvane::Services::MetaGame::Ranking

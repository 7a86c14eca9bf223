#pragma once
// The widgets of one leaderboard line: the player's picture, name, score and place.

#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::MetaGame::Ranking {

struct RankLineFields {
    static void Reflect(platform::TypeBuilder<RankLineFields>& type);

    platform::Ref<platform::Image> Profile;
    platform::Ref<platform::Text> UserName;
    platform::Ref<platform::Text> Score;
    platform::Ref<platform::Text> Position;
};

}  // namespace Orvane::Services::MetaGame::Ranking

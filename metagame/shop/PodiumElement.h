#pragma once
// A place on a leaderboard's podium: a rank line with a decoration of the scene's own (Complement), which the code
// leaves to the scene.

#include "metagame/shop/RankLine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Services::MetaGame::Ranking {

class PodiumElement : public RankLine {
public:
    static void Reflect(platform::TypeBuilder<PodiumElement>& type);

    platform::Ref<platform::SceneObject> Complement;
};

}  // namespace Orvane::Services::MetaGame::Ranking

/*
 * Scales its object to full size or to zero on enabling, by channel and stage.
 */
#include "channel/features/BhHealth.h"

#include "channel/bridge/core/CoreManager.h"
#include "channel/features/FeatureGame.h"
#include "platform/reflect/Reflect.h"

void BhHealth::Reflect(platform::TypeBuilder<BhHealth>& /*type*/) {}

void BhHealth::OnEnable() {
    const FeatureGame* game = FeatureGame::Current();
    // Stages count from 0, so index 1 stays hidden and index 2 shows; without a game it is hidden.
    const bool shown = Zq::CoreManager::Instance().GetChannel() == "bh" && game && game->GetCurrentStage() > 1;
    Object().GetTransform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

SKYDASH_REGISTER_COMPONENT(BhHealth);

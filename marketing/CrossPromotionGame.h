#pragma once
// What the cross-promotion asks of the game: whether adverts are off for this player, the stage index, and the
// routine that hides a view for a second. The game controller implements it and registers itself when its scene
// starts; marketing sits below the game in the build, so it reaches the game only through this interface. While
// none is registered the views work on without the game.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

class CrossPromotionGame {
public:
    virtual ~CrossPromotionGame() = default;

    // The registered game, or null while none lives.
    static CrossPromotionGame* Current();
    // The component must implement CrossPromotionGame; it stays registered until it is destroyed or replaced.
    static void Register(platform::Component& game);

    virtual bool HasNoAds() const = 0;
    // The stage index, 0 for the first stage.
    virtual int GetCurrentStage() const = 0;
    // Deactivates the object, waits one second and activates it again unless adverts are off.
    virtual void DebugDesactiveActive(platform::SceneObject& object) = 0;

private:
    inline static platform::Ref<platform::Component> _current;
};

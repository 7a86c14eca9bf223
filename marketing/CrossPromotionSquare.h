#pragma once
// The cross-promotion square of the menu: a video view with the app's title, a white frame, a shadow and the advert
// mark, shown from the third stage while adverts are on. Reached through Instance (the square last created or
// loading), which is absent while the scene holds none.

#include "marketing/CrossPromotionMediasView.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class CrossPromotionSquare : public CrossPromotionMediasView {
public:
    static void Reflect(platform::TypeBuilder<CrossPromotionSquare>& type);

    // The live square, or null.
    static CrossPromotionSquare* Instance() { return _instance.Get(); }

    platform::Ref<platform::SceneObject> whiteContainer;
    platform::Ref<platform::Text> gameTitle;
    platform::Ref<platform::Shadow> shadow;
    platform::Ref<platform::SceneObject> adIcon;
    platform::Ref<platform::SceneObject> orvaneLogoBackground;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void BeforeLoadingCrossPromo() override;
    void AfterCrossPromoIsLoaded() override;

private:
    // Once: waits for the game, shows the square from the third stage, and has the game hide it for a second.
    platform::Routine DebugOnEnable();

    bool _debugOnEnable = false;
    inline static platform::Ref<CrossPromotionSquare> _instance;
};

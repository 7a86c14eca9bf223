#pragma once
// One prepared promotion as the media manager holds it under its cross-promo id: something a view can show and hide,
// and the store click, which is the same for every kind.

#include <memory>
#include <string>

#include "marketing/CrossPromotionModel.h"
#include "platform/async/Promise.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

class ICrossPromotionUIManager {
public:
    virtual ~ICrossPromotionUIManager() = default;

    virtual platform::Promise<CrossPromotionModelPtr> ShowCrossPromo(const std::string& crossPromoId) = 0;
    virtual void HideCrossPromo() = 0;

    // Shows the overlay and pauses the game (until the view's resume), sends the tracked click and opens the app's
    // store page. A failure after the pause gives the time scale back and hides the overlay.
    void ClickGoToStore(const CrossPromotionModelPtr& promotedApplication, const std::string& creativeId,
                        platform::Ref<platform::SceneObject> resumeOverlay);
};

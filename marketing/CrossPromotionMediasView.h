#pragma once
// A view that asks the media manager to show one format and follows the player's clicks to the store. Inert until
// Init has run; afterwards every enabling shows a promotion again and every disabling hides it. A click with a resume
// overlay pauses the game until ClickToResume, or until the view is disabled, which resumes it too.

#include <string>

#include "marketing/CROSSPROMOTION_FORMAT.h"
#include "marketing/CrossPromotionModel.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class CrossPromotionMediasView : public platform::Behaviour {
public:
    static constexpr const char* kNoOverlay = "Need to defined a resumeOverlay in the CrossPromotionMediasView script";

    static void Reflect(platform::TypeBuilder<CrossPromotionMediasView>& type);

    // Hides AllGO, then runs Init once the media manager finished a loading pass.
    platform::Routine WaitForInit();
    void Init();
    void Enable();
    void GoToStore();
    void ClickToResume();
    void SetAllGoFalse();
    void SetLocation(const std::string& newLocation) { location = newLocation; }
    bool IsInitialized() const { return _init; }
    const std::string& CrossPromoId() const { return _crossPromoId; }

    CROSSPROMOTION_FORMAT crossPromoFormat = CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434;
    platform::Ref<platform::RawImage> videoContainer;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::SceneObject> resumeOverlay;
    std::string location;
    CrossPromotionModelPtr PromotedApplication;
    // The object holding the whole view.
    platform::Ref<platform::SceneObject> AllGO;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void BeforeLoadingCrossPromo() {}
    virtual void AfterCrossPromoIsLoaded() {}

private:
    void Shown(const CrossPromotionModelPtr& model);

    std::string _crossPromoId;
    bool _init = false;
};

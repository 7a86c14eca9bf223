#pragma once
// An older single-image view that loads its promotion by itself (the weighted pick of its format) on its first
// enabling and opens the app's tracked link when clicked. What it shows is its subclass's DisplayAds.

#include "marketing/CROSSPROMOTION_FORMAT.h"
#include "marketing/CrossPromotionModel.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class CrossPromotionBehaviour : public platform::Behaviour {
public:
    static constexpr const char* kClickEvent = "CROSSPROMO_CLICKED";

    static void Reflect(platform::TypeBuilder<CrossPromotionBehaviour>& type);

    bool IsLoading() const { return _isLoading; }
    const CrossPromotionModelPtr& Promotion() const { return _promotion; }

    // Sends the click event and opens the tracked link; nothing without a link.
    virtual void OnClickAds();
    // The element takes the config's proportions at the largest size within the scales of the screen; an absent
    // config or a zero dimension leaves it as it is.
    void ResizeElement(platform::RectTransform& transform) const;

    CROSSPROMOTION_FORMAT adsFormat = CROSSPROMOTION_FORMAT::POPUP;
    platform::Ref<platform::Image> Image;
    platform::Ref<platform::Button> Button;
    float widthScale = 0.8f;
    float heightScale = 0.8f;

protected:
    void OnEnable() override;

    virtual void BeforeLoading() {}
    virtual void FailedPromotion() {}
    // Shows the promotion and clears IsLoading.
    virtual void DisplayAds(const CrossPromotionModelPtr& promotion) = 0;
    void SetLoading(bool loading) { _isLoading = loading; }

private:
    CrossPromotionModelPtr _promotion;
    bool _isLoading = false;
    bool alreadyEnabled = false;
};

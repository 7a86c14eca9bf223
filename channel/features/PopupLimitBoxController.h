#pragma once
// The limited box: a menu popup that shows the menu runner in a random locked suit (a skin, a trail and a tag) and,
// after an advert, lends the suit for one race. Every race end takes a lent suit back: its items are locked again,
// and so is every item the box ever lent (listed under "LimitBoxTempSkins"). The lent suit's ids are kept under
// "LimitBoxKey0" to "LimitBoxKey2" so that a restart before the race still takes them back.

#include <array>
#include <optional>
#include <string>

#include "channel/features/FeaturePanel.h"
#include "channel/features/FeatureShop.h"
#include "platform/render/Camera.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class PopupLimitBoxController : public FeaturePanel<PopupLimitBoxController> {
public:
    static constexpr const char* kAdvert = "goal_mfzs";
    static constexpr const char* kSlotKey = "LimitBoxKey";
    static constexpr const char* kTempSkinsKey = "LimitBoxTempSkins";
    static constexpr std::array<const char*, 3> kCategories{"Skins", "Trails", "Tags"};

    static void Reflect(platform::TypeBuilder<PopupLimitBoxController>& type);

    // Draws a suit from the locked items; with one, dresses the menu runner in it for the preview and shows the
    // popup, its video button only while the advert is ready.
    void Show() override;
    // Shows the popup again (outside the daily view) with the suit already on offer, when a locked item remains.
    void JustShow();
    // Hides the popup and its preview camera, nothing else.
    void JustHide();
    // The race is over: a lent suit is locked again and forgotten, and so is every item the box ever lent.
    void LoseLimitBox();

    const std::array<std::optional<FeatureShopItem>, 3>& PreviewShopItems() const { return _previewShopItems; }

protected:
    bool IsPopupType() const override { return true; }

private:
    bool GetRandomLockItem();
    static bool HasRandomLockItem();
    void SetVideoButton(bool show);
    void SetPreviewCamera(bool on);

    platform::Ref<platform::SceneObject> _btnVideo;
    platform::Ref<platform::Camera> _previewCamera;
    // The suit on offer: skin, trail, tag; a slot is empty when its category has no locked item.
    std::array<std::optional<FeatureShopItem>, 3> _previewShopItems;
    float _curReplaceTime = 0;
};

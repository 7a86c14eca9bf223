#pragma once
// The limited box: a menu popup that shows the menu runner in a random locked suit (a skin, a trail and a tag) and,
// after an advert, lends the suit for one race. The race end takes a lent suit back: its items are locked again, and
// so are the items listed under "LimitBoxTempSkins", which is then emptied, so an item lent once and bought or won
// later stays the player's. The lent suit's ids are kept under "LimitBoxKey0" to "LimitBoxKey2" so that a restart
// before the race end still takes them back.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "channel/features/FeaturePanel.h"
#include "channel/features/FeatureRandom.h"
#include "channel/features/FeatureShop.h"
#include "core/ui/RewardedButtonLock.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Button.h"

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
    static constexpr float ReplaceTime = 30;
    static constexpr int kPreviewSize = 512;

    static void Reflect(platform::TypeBuilder<PopupLimitBoxController>& type);

    // Draws a suit from the locked items; with one, dresses the menu runner in it for the preview and shows the
    // popup, its video button only while the advert is ready.
    void Show() override;
    // The game's texture camera and the preview camera off, the popup hidden.
    void Hide() override;
    // Shows the popup again (outside the daily view) with the suit already on offer, when a locked item remains.
    void JustShow();
    // Hides the popup and its preview camera, nothing else.
    void JustHide();
    // The race is over: a lent suit is locked again and forgotten, and so is every item the box lent before.
    void LoseLimitBox();
    // A tap on the video or the no button.
    void OnBtnClick(platform::Button& button);

    const std::array<std::optional<FeatureShopItem>, 3>& PreviewShopItems() const { return _previewShopItems; }
    const std::array<std::optional<FeatureShopItem>, 3>& CurShopItems() const { return _curShopItems; }
    bool IsUsing() const { return _isUsing; }
    const std::shared_ptr<platform::RenderTexture>& PreviewTexture() const { return _renderTexture; }

protected:
    bool IsPopupType() const override { return true; }
    void Init() override;
    platform::Routine DelayInit() override;
    void OnFrame() override;

private:
    bool GetRandomLockItem();
    static bool HasRandomLockItem();
    void ObtainLimitBox();
    void SetVideoButton(bool show);
    void SetPreviewCamera(bool on);

    platform::Ref<platform::SceneObject> _btnVideo;
    platform::Ref<platform::Button> _btnNo;
    platform::Ref<platform::Camera> _previewCamera;
    platform::Ref<Orvane::Tools::UI::RewardedButtonLock> _videoLock;
    std::shared_ptr<platform::RenderTexture> _renderTexture;
    // The suit on offer: skin, trail, tag; a slot is empty when its category has no locked item.
    std::array<std::optional<FeatureShopItem>, 3> _previewShopItems;
    // The suit lent for the next race.
    std::array<std::optional<FeatureShopItem>, 3> _curShopItems;
    bool _isUsing = false;
    float _curReplaceTime = 0;
    platform::RandomGenerator _random = FeatureRandom::NewStream();
};

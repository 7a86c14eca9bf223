#pragma once
// The Vivo game centre's panel: invites the player to start the game from the phone maker's game centre and, when
// the game was started from there, offers a gift skin (the shop item "vivo"). It opens by itself at most once a day
// with the invitation, and once a day more with the gift when the game came from the centre; it never opens again
// once the gift is unlocked, nor outside the "vivo" channel.

#include <optional>

#include "channel/features/FeaturePanel.h"
#include "channel/features/FeatureShop.h"
#include "core/extensions/EventMethodTarget.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class SDKManager;

class VivoCenterPanelController : public FeaturePanel<VivoCenterPanelController>,
                                  public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static constexpr const char* RewardItemId = "vivo";
    static constexpr const char* kDateKey = "ShowVivoCenterDate";
    static constexpr const char* kTipShownKey = "HasShowStartCenterTipPerDay";
    static constexpr const char* kRewardShownKey = "HasShowStartCenterRewardPerDay";
    static constexpr double kPreviewDelay = 0.15;

    static void Reflect(platform::TypeBuilder<VivoCenterPanelController>& type);

    // On the "vivo" channel while the gift is not unlocked: shows the panel once the gift item exists (a wait that
    // a Hide ends).
    void Show() override;
    void Hide() override;
    // The day's automatic opening, when it has not happened yet today.
    void AutoShow();
    // Whether the shop holds the gift item as unlocked.
    bool IsGiftUnlock() const;
    // The gift item, once the shop has it.
    std::optional<FeatureShopItem> RewardShopItem() const;
    bool IsStartFromVivoCenter() const { return _isStartFromVivoCenter; }
    bool IsWaitingToShow() const { return static_cast<bool>(_waitingToShow); }
    // A tap on one of the panel's three buttons.
    void Click(platform::Button& button);

protected:
    void Init() override;

private:
    friend class SDKManager;
    // The game was brought up from the centre while running; only the studio SDK's message reaches it.
    void RefreshVivoCenter();
    void ShowLaunchSource();
    platform::Routine ShowWhenGiftExists();
    platform::Routine PreviewGift();

    platform::Ref<platform::SceneObject> _txtOpen;
    platform::Ref<platform::SceneObject> _txtReward;
    platform::Ref<platform::Button> _btnOpen;
    platform::Ref<platform::Button> _btnReward;
    platform::Ref<platform::Button> _btnBack;
    bool _isStartFromVivoCenter = false;
    platform::RoutineHandle _waitingToShow;
    // The gift's figure takes its preview pose a moment after the panel opens.
    platform::RoutineHandle _preview;
    // The gift's preview, drawn there while the panel shows.
    platform::Ref<platform::RawImage> _rawImage;
    bool _rendering = false;
};

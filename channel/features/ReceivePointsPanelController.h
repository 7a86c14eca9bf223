#pragma once
// The points panel of the lucky draw: shows the points a draw gave as a coupon, or, once the player holds 100
// points, the VIP gift, which is claimed through the channel's reward server. The gift's 100 points come off only
// when the server grants it, once per granted request; a refusal shows the server's message and changes nothing.

#include <cstdint>

#include "channel/features/FeaturePanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class LuckyDrawDataCache;

class ReceivePointsPanelController : public FeaturePanel<ReceivePointsPanelController> {
public:
    enum class RewardType { Vip = 0, Point = 1 };
    static constexpr int VIPPoints = 100;
    static constexpr const char* kAdvert = "yuans";

    static void Reflect(platform::TypeBuilder<ReceivePointsPanelController>& type);

    // Adds the draw's points; the gift shows when the points before them reach 100, else the coupon.
    void Show(int point, const LuckyDrawDataCache& dataCache);
    void Hide() override;
    // The panel's button: claims the gift, or turns a coupon that reached 100 points into the gift.
    void Click();

    RewardType GetRewardType() const { return _rewardType; }
    bool IsRewardPending() const { return _rewardPending; }

protected:
    void Init() override;

private:
    void OnReward(bool succeeded, const std::string& message);

    platform::Ref<platform::Text> _txtPoint;
    platform::Ref<platform::SceneObject> _objGift;
    platform::Ref<platform::SceneObject> _objPoint;
    platform::Ref<platform::Button> _btnReward;
    RewardType _rewardType = RewardType::Point;
    int _point = 0;
    // A gift request is on its way: a second press sends no second one.
    bool _rewardPending = false;
};

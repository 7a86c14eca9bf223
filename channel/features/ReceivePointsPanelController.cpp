/*
 * Shows either a points coupon or a gift and claims the gift from the server when the button is
 * tapped. Show chooses between the two by comparing the challenge points with VIPPoints, then
 * hands the new points to the data cache and opens an advert beside the panel. Click closes the
 * panel first; a gift is then posted to the server, while a coupon may lead straight to a second
 * showing with the gift. The gift's points are taken off in OnReward, once the server has accepted
 * the claim.
 */
#include "channel/features/ReceivePointsPanelController.h"

#include "channel/bridge/ad/ADManager.h"
#include "channel/features/FeatureGame.h"
#include "channel/features/LuckyDrawDataCache.h"
#include "channel/features/LuckyDrawPanelController.h"
#include "channel/features/ServerManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

void ReceivePointsPanelController::Reflect(platform::TypeBuilder<ReceivePointsPanelController>& /*type*/) {}

void ReceivePointsPanelController::Init() {
    _txtPoint = Part<platform::Text>("Content/ImgPoint/Text");
    _objGift = Object().FindChild("Content/ImgGift", true);
    _objPoint = Object().FindChild("Content/ImgPoint", true);
    _btnReward = Part<platform::Button>("Content/Button");
    const platform::Ref<ReceivePointsPanelController> self(this);
    if (platform::Button* button = _btnReward.Get()) {
        button->onClick.AddListener([self] {
            if (self) self->Click();
        });
    }
}

void ReceivePointsPanelController::Show(int point, const LuckyDrawDataCache& /*dataCache*/) {
    FeaturePanelBase::Show();
    _point = point;
    // A request lost on the network never answers: a new showing lets the gift be claimed again.
    _rewardPending = false;
    // Both pictures go off first, since the panel is shown repeatedly and the last showing may
    // have left the other one on.
    if (platform::SceneObject* gift = _objGift.Get()) gift->SetActive(false);
    if (platform::SceneObject* coupon = _objPoint.Get()) coupon->SetActive(false);
    if (platform::Text* text = _txtPoint.Get()) text->SetText(std::to_string(point) + "积分券");
    // Compared before AccuPoints receives this showing's points, so a coupon that reaches the
    // limit still appears as a coupon; Click makes the check again afterwards.
    const bool gift = LuckyDrawDataCache::GetChallengePoints() >= VIPPoints;
    _rewardType = gift ? RewardType::Vip : RewardType::Point;
    if (platform::SceneObject* shown = gift ? _objGift.Get() : _objPoint.Get()) shown->SetActive(true);
    LuckyDrawDataCache::AccuPoints(point);
    // The advert's size and position come from the game, so without a game none is opened.
    if (const FeatureGame* game = FeatureGame::Current()) {
        const auto [width, height, x, y] = game->GetNativeAdPosAndSize();
        Zq::ADManager::Instance().OpenAd(kAdvert, width, height, x, y);
    }
}

void ReceivePointsPanelController::Hide() {
    FeaturePanelBase::Hide();
    Zq::ADManager::Instance().CloseAd(kAdvert);
}

void ReceivePointsPanelController::Click() {
    // While a claim is waiting for its answer a tap does nothing, so one gift is not posted twice.
    if (_rewardPending) return;
    Hide();
    if (_rewardType == RewardType::Vip) {
        // Set before the request goes out, so an answer that comes back at once can clear it and
        // is not overwritten.
        _rewardPending = true;
        const platform::Ref<ReceivePointsPanelController> self(this);
        uvo::ServerManager::Instance().PostRewardRequest(1, [self](bool succeeded, const std::string& message) {
            if (self) self->OnReward(succeeded, message);
        });
    } else if (LuckyDrawDataCache::GetChallengePoints() >= VIPPoints) {
        if (LuckyDrawPanelController* luckyDraw = LuckyDrawPanelController::Instance()) {
            // Passes 0 because the coupon's points were already handed over. Show finds the same
            // limit reached and picks the gift, and since Hide ran earlier, the old advert is
            // closed before the new one opens.
            Show(0, luckyDraw->DataCache());
        }
    }
    if (LuckyDrawPanelController* luckyDraw = LuckyDrawPanelController::Instance()) luckyDraw->RefreshPointsText();
}

void ReceivePointsPanelController::OnReward(bool succeeded, const std::string& message) {
    _rewardPending = false;
    if (succeeded) {
        platform::Log::Debug("PostRewardSucc ");
        // Points are spent only on success; after a failure they stay, so the next showing can
        // offer the gift again. The text is refreshed here because the refresh in Click does not
        // wait for the answer.
        LuckyDrawDataCache::RefreshPoints(-VIPPoints);
        if (LuckyDrawPanelController* luckyDraw = LuckyDrawPanelController::Instance()) {
            luckyDraw->RefreshPointsText();
        }
    } else {
        platform::Log::Debug("PostRewardFail " + message);
        FeatureGame::Toast(message);
    }
}

SKYDASH_REGISTER_COMPONENT(ReceivePointsPanelController);

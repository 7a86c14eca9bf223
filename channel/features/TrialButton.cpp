#include "channel/features/TrialButton.h"

#include <fmt/format.h>

#include <optional>

#include "channel/bridge/ad/ADManager.h"
#include "channel/features/FeatureGame.h"
#include "channel/features/FeatureShop.h"
#include "platform/reflect/Reflect.h"

namespace {

// Minutes and seconds, each at least two digits: 75.9 s reads 01:15.
std::string MinutesAndSeconds(double seconds) {
    const auto whole = static_cast<int64_t>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace

void TrialButton::Reflect(platform::TypeBuilder<TrialButton>& type) {
    type.Field("_button", &TrialButton::_button)
        .Field("_objTryingPart", &TrialButton::_objTryingPart)
        .Field("_objTryPart", &TrialButton::_objTryPart)
        .Field("_txtCountDownTime", &TrialButton::_txtCountDownTime);
}

double TrialButton::RemainingFor(const std::string& id) {
    const FeatureGame* game = FeatureGame::Current();
    return game ? game->GetRemainTime(TrialItemKey + id) : 0;
}

void TrialButton::SetButtonShown(bool shown) {
    if (platform::SceneObject* button = _button.Get()) button->SetActive(shown);
}

void TrialButton::SetIsTrying(bool value) {
    _isTrying = value;
    if (platform::SceneObject* trying = _objTryingPart.Get()) trying->SetActive(value);
    if (platform::SceneObject* offer = _objTryPart.Get()) offer->SetActive(!value);
}

void TrialButton::SetActive(bool value) {
    FeatureShop* shop = FeatureShop::Current();
    const std::optional<FeatureShopItem> item = shop ? shop->GetCurShopItem() : std::nullopt;
    if (!item || item->unlocked) {
        SetButtonShown(false);
        return;
    }
    if (RemainingFor(item->id) > 0) {
        SetButtonShown(true);
        SetText();
        return;
    }
    // A try-on that ended while the shop was closed leaves the item in preview.
    if (item->preview) shop->Lock(item->id);
    SetIsTrying(false);
    SetButtonShown(value && Zq::ADManager::Instance().IsAdReady(kAdvert));
}

void TrialButton::SetText() {
    FeatureShop* shop = FeatureShop::Current();
    const std::optional<FeatureShopItem> item = shop ? shop->GetCurShopItem() : std::nullopt;
    const double remaining = item ? RemainingFor(item->id) : 0;
    SetIsTrying(remaining > 0);
    if (remaining > 0) {
        if (platform::Text* text = _txtCountDownTime.Get()) text->SetText(MinutesAndSeconds(remaining));
    }
}

SKYDASH_REGISTER_COMPONENT(TrialButton);

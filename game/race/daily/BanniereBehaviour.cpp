/*
 * Ties a banner to the daily race controller, which may appear later than the banner does.
 * Creation tries to set the logo and starts a routine that registers the banner once the
 * controller exists. After that, enabling and disabling the banner starts and stops its item
 * rendering.
 */
#include "game/race/daily/BanniereBehaviour.h"

#include "game/race/daily/DailyRaceController.h"
#include "game/race/flow/GameController.h"
#include "platform/math/Color.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

SKYDASH_REGISTER_COMPONENT(BanniereBehaviour);
SKYDASH_REGISTER_STRUCT(PreviewRef);

void PreviewRef::Reflect(platform::TypeBuilder<PreviewRef>& type) {
    type.Field("Image", &PreviewRef::Image).Field("RawImage", &PreviewRef::RawImage);
}

void BanniereBehaviour::Reflect(platform::TypeBuilder<BanniereBehaviour>& type) {
    type.Field("Parent", &BanniereBehaviour::Parent)
        .Field("RemainingText", &BanniereBehaviour::RemainingText)
        .Field("Logo", &BanniereBehaviour::Logo)
        .Field("PreviewRefs", &BanniereBehaviour::PreviewRefs);
}

void BanniereBehaviour::OnCreate() {
    CreationStep();
}

void BanniereBehaviour::CreationStep() {
    // Does nothing while there is no controller; OnEnable and OnDisable try again as long as the
    // logo has no sprite.
    SetLogo();
    StartRoutine(Register());
}

platform::Routine BanniereBehaviour::Register() {
    while (!DailyRaceController::Instance()) co_await platform::NextFrame{};
    // No wait lies between the loop's last check and this call, so the instance is still there.
    DailyRaceController::Instance()->AddBanniere(*this);
}

void BanniereBehaviour::OnEnable() {
    // Only an empty logo is filled, so a sprite already set stays.
    if (const platform::Image* logo = Logo.Get(); logo && !logo->GetSprite()) SetLogo();
    if (DailyRaceController* daily = DailyRaceController::Instance()) daily->DisplayItemRender(*this);
}

void BanniereBehaviour::OnDisable() {
    if (const platform::Image* logo = Logo.Get(); logo && !logo->GetSprite()) SetLogo();
    if (DailyRaceController* daily = DailyRaceController::Instance()) daily->StopItemRender(*this);
}

void BanniereBehaviour::ClickOnBanniere() {
    DailyRaceController* daily = DailyRaceController::Instance();
    GameController* game = GameController::Instance();
    // Both are needed: the game tells which view is active, the controller carries out the action.
    if (!daily || !game) return;
    if (!game->IsDailyModeActive()) {
        daily->ClickOnDailyRaces();
        return;
    }
    daily->CloseShop();
}

void BanniereBehaviour::SetLogo() {
    const DailyRaceController* daily = DailyRaceController::Instance();
    if (!daily) return;
    if (platform::Image* logo = Logo.Get()) logo->SetSprite(daily->GetCurrentLogo());
}

void BanniereBehaviour::SetCoinImage(int index, const std::shared_ptr<platform::Sprite>& sprite) {
    // An index beyond this banner's slots is ignored, so banners may have fewer slots than there
    // are rewards.
    if (index < 0 || static_cast<size_t>(index) >= PreviewRefs.size()) return;
    const PreviewRef& slot = PreviewRefs[static_cast<size_t>(index)];
    if (platform::Image* image = slot.Image.Get()) {
        image->SetSprite(sprite);
        // White is the neutral tint, so the sprite shows in its own colours.
        image->SetColor(platform::Color::White());
    }
    // The slot shows either the picture or a rendered item, so the raw image is switched off.
    if (platform::RawImage* raw = slot.RawImage.Get()) raw->SetEnabled(false);
}

// Ignores both numbers here; being virtual, it can be overridden by a derived banner.
void BanniereBehaviour::SetReward(int /*winTimes*/, int /*nbGet*/) {}

/*
 * Adds the square layout's decorations to the base view's loading cycle. BeforeLoadingCrossPromo
 * hides them for each request, and AfterCrossPromoIsLoaded brings them back, except the logo
 * background, which stays off. If the base view stops early for lack of a creative, they remain
 * hidden. The first request also starts DebugOnEnable, which hides AllGO until a game exists.
 */
#include "marketing/CrossPromotionSquare.h"

#include "marketing/CrossPromotionGame.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"

void CrossPromotionSquare::Reflect(platform::TypeBuilder<CrossPromotionSquare>& type) {
    type.Base<CrossPromotionMediasView>()
        .Field("whiteContainer", &CrossPromotionSquare::whiteContainer)
        .Field("gameTitle", &CrossPromotionSquare::gameTitle)
        .Field("shadow", &CrossPromotionSquare::shadow)
        .Field("adIcon", &CrossPromotionSquare::adIcon)
        .Field("orvaneLogoBackground", &CrossPromotionSquare::orvaneLogoBackground);
}

void CrossPromotionSquare::OnCreate() {
    _instance = this;
}

void CrossPromotionSquare::OnDestroy() {
    // Another square may have taken over _instance meanwhile, so only its current holder clears
    // it.
    if (_instance.Get() == this) _instance = {};
}

void CrossPromotionSquare::BeforeLoadingCrossPromo() {
    _instance = this;
    if (platform::SceneObject* white = whiteContainer.Get()) white->SetActive(false);
    if (platform::Text* title = gameTitle.Get()) title->SetEnabled(false);
    if (platform::Shadow* effect = shadow.Get()) effect->SetEnabled(false);
    if (platform::SceneObject* icon = adIcon.Get()) icon->SetActive(false);
    if (platform::SceneObject* logo = orvaneLogoBackground.Get()) logo->SetActive(false);
    // The flag is set before the routine starts, so later enablings do not start a second wait.
    if (!_debugOnEnable) {
        _debugOnEnable = true;
        StartRoutine(DebugOnEnable());
    }
}

platform::Routine CrossPromotionSquare::DebugOnEnable() {
    SetAllGoFalse();
    platform::WaitUntil gameExists([] { return CrossPromotionGame::Current() != nullptr; });
    co_await std::move(gameExists);
    CrossPromotionGame* game = CrossPromotionGame::Current();
    if (!game) co_return;
    // At stage 1 AllGO stays hidden by this routine; from stage 2 on it is shown again.
    if (game->GetCurrentStage() >= 2) {
        if (platform::SceneObject* all = AllGO.Get()) all->SetActive(true);
    }
    game->DebugDesactiveActive(Object());
}

void CrossPromotionSquare::AfterCrossPromoIsLoaded() {
    if (const CrossPromotionGame* game = CrossPromotionGame::Current(); game && game->HasNoAds()) {
        Object().SetActive(false);
    }
    if (platform::Text* title = gameTitle.Get()) {
        // The model can be null here when the view has no image set, and the title is then blank.
        title->SetText(PromotedApplication ? PromotedApplication->Name : std::string());
        title->SetEnabled(true);
    }
    if (platform::SceneObject* white = whiteContainer.Get()) white->SetActive(true);
    if (platform::Shadow* effect = shadow.Get()) effect->SetEnabled(true);
    if (platform::SceneObject* icon = adIcon.Get()) icon->SetActive(true);
    if (platform::SceneObject* logo = orvaneLogoBackground.Get()) logo->SetActive(false);
}

SKYDASH_REGISTER_COMPONENT(CrossPromotionSquare);

/*
 * Loads the next scene behind a smoothed progress bar. OnCreate reports the event and initializes
 * the clock, and OnStart starts Load, which runs once per frame until the operation is done.
 * _curProgressValue is the eased value that drives the bar, the text and the moment the scene may
 * switch.
 */
#include "game/screens/scenes/LoadingScene.h"

#include <algorithm>

#include "channel/bridge/tj/TjManager.h"
#include "game/race/economy/Clock.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

SKYDASH_REGISTER_COMPONENT(LoadingScene);

void LoadingScene::Reflect(platform::TypeBuilder<LoadingScene>& type) {
    type.Field("_sliderLoading", &LoadingScene::_sliderLoading)
        .Field("_txtLoading", &LoadingScene::_txtLoading)
        .Field("_curProgressValue", &LoadingScene::_curProgressValue);
}

std::string LoadingScene::LoadingText(int percent) {
    return "正在加载中（" + std::to_string(percent) + "%）";
}

std::string LoadingScene::ShownText() const {
    const platform::Text* text = _txtLoading.Get();
    return text ? text->GetText() : std::string();
}

void LoadingScene::OnCreate() {
    Zq::TjManager::Instance().TJCustomEvent(kShowEvent);
    Clock::Init();
}

void LoadingScene::OnStart() {
    StartRoutine(Load());
}

platform::Routine LoadingScene::Load() {
    platform::SceneManager& scenes = platform::SceneManager::Current();
    async = scenes.LoadSceneAsync(scenes.ActiveScene().BuildIndex() + 1);
    // Held back before the first wait, so that a quick load cannot switch scenes while the bar is
    // still filling.
    async->SetAllowSceneActivation(false);
    while (!async->IsDone()) {
        const float progress = async->Progress();
        // The eased value only creeps toward its target, so a target of 1 would hardly be reached;
        // 1.2 lets it cross 1.
        const float target = progress < kReadyProgress ? progress : kOvershoot;
        // A frame longer than a second counts as a full step, which lands on the target and not
        // beyond it. From 0.9 toward 1.2, a 0.02 s frame adds 0.3 * 0.02 = 0.006.
        const float step = std::clamp(static_cast<float>(platform::Time::DeltaTime()), 0.0f, 1.0f);
        _curProgressValue += (target - _curProgressValue) * step;
        // The bar's range caps what it shows; without a bar the text shows the same capped value.
        float shown = std::clamp(_curProgressValue, 0.0f, 1.0f);
        if (platform::Slider* bar = _sliderLoading.Get()) {
            bar->SetValue(_curProgressValue);
            shown = bar->Value();
        }
        // The cast cuts off decimals, so 0.999 shows as 99% and 100% appears only with a full bar.
        if (platform::Text* text = _txtLoading.Get()) text->SetText(LoadingText(static_cast<int>(shown * 100)));
        if (_curProgressValue >= 1) async->SetAllowSceneActivation(true);
        co_await platform::NextFrame{};
    }
}

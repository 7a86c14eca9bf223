/*
 * Recolours the race's surroundings from a palette and swaps the background objects that go with
 * it. One index selects the palette, the back and front actors and their animators; 0 is the
 * normal background and higher ones are shown under the daily parent. SetBackground changes
 * colours and actors at once, while ChangeOnBackGroundIndex is a routine that closes the old
 * scene, swaps on a later frame and also changes parents, chasers and player. Both share the
 * current actors, and _currentIndex tells the next transition which animators to close.
 */
#include "game/race/view/BackgroundController.h"

#include <algorithm>

#include "game/race/director/PlayerController.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/routine/Waits.h"

SKYDASH_REGISTER_COMPONENT(BackgroundController);

namespace {

constexpr const char* kVerticalFogColor = "_Color";
// The numbers run against the names: the top colour goes to _Color2 and the bottom one to _Color1.
// Exchanging them would turn the sky gradient upside down.
constexpr const char* kSkyboxTop = "_Color2";
constexpr const char* kSkyboxBottom = "_Color1";
constexpr const char* kSkyboxIntensity = "_Intensity";
constexpr const char* kSkyboxExponent = "_Exponent";
constexpr const char* kBuildingEmission = "_EmissionColor";
constexpr const char* kCloseTrigger = "Close";
// The swap happens on the first frame after the transition began.
constexpr double kSwapDelay = 0.001;

// Null stands both for an index outside the list and for an empty reference, so the lists may
// differ in length and callers test only the pointer.
template <class T>
T* At(const std::vector<platform::Ref<T>>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

void SetActive(platform::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void BackgroundController::Reflect(platform::TypeBuilder<BackgroundController>& type) {
    type.Field("_indexToDebug", &BackgroundController::_indexToDebug)
        .Field("_applyDebug", &BackgroundController::_applyDebug)
        .Field("_transitionSpeed", &BackgroundController::_transitionSpeed)
        .Field("_colorPalettes", &BackgroundController::_colorPalettes)
        .Field("_backgroundActors", &BackgroundController::_backgroundActors)
        .Field("_frontBGActors", &BackgroundController::_frontBGActors)
        .Field("_normalParent", &BackgroundController::_normalParent)
        .Field("_dailyParent", &BackgroundController::_dailyParent)
        .Field("_playerController", &BackgroundController::_playerController)
        .Field("_verticalFogRenderer", &BackgroundController::_verticalFogRenderer)
        .Field("_skyboxMaterial", &BackgroundController::_skyboxMaterial)
        .Field("_buildingMaterial", &BackgroundController::_buildingMaterial)
        .Field("_currentBgActor", &BackgroundController::_currentBgActor)
        .Field("_currentFrontBgActor", &BackgroundController::_currentFrontBgActor)
        .Field("_bgAnimators", &BackgroundController::_bgAnimators)
        .Field("_bgFrontAnimators", &BackgroundController::_bgFrontAnimators)
        .Field("_normalAnimator", &BackgroundController::_normalAnimator)
        .Field("_dailyAnimator", &BackgroundController::_dailyAnimator)
        .Field("_dailyRaceButton", &BackgroundController::_dailyRaceButton)
        .Field("_currentIndex", &BackgroundController::_currentIndex);
}

int BackgroundController::TransitionIndex(int index, int count) {
    // Below two objects there is no town to cycle through (and no remainder to take).
    if (count < 2 || index <= 0) return 0;
    // Index 0 is kept out of the cycle, so a positive index never leads back to the normal
    // background. With 4 objects, 1 to 3 stay as they are, 4 becomes 1 and 5 becomes 2.
    return (index - 1) % (count - 1) + 1;
}

// The pointer is borrowed from the list. Code that needs the palette over several frames must hold
// the shared pointer, as the transition does.
const ColorPalette* BackgroundController::Palette(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _colorPalettes.size()) return nullptr;
    return _colorPalettes[static_cast<size_t>(index)].get();
}

platform::SceneObject* BackgroundController::BackgroundActor(int index) const {
    return At(_backgroundActors, index);
}

platform::SceneObject* BackgroundController::FrontActor(int index) const {
    return At(_frontBGActors, index);
}

void BackgroundController::Init() {
    _currentIndex = 0;
    SetBackground(0);
}

// Writes the whole palette in one go, without blending. The fog renderer and both materials are
// optional, and a missing one is skipped while the rest are still coloured.
void BackgroundController::ApplyPalette(const ColorPalette& palette) {
    platform::GraphicsDevice::Current().Settings().fogColor = palette.FogColor;
    if (platform::Renderer* fog = _verticalFogRenderer.Get()) {
        if (std::shared_ptr<platform::Material> material = fog->SharedMaterial()) {
            material->SetColor(kVerticalFogColor, palette.VerticalFogColor);
            fog->SetSharedMaterial(std::move(material));
        }
    }
    if (_skyboxMaterial) {
        _skyboxMaterial->SetColor(kSkyboxTop, palette.SkyboxTopColor);
        _skyboxMaterial->SetColor(kSkyboxBottom, palette.SkyboxBotColor);
        _skyboxMaterial->SetFloat(kSkyboxIntensity, palette.SkyboxIntensity);
        _skyboxMaterial->SetFloat(kSkyboxExponent, palette.SkyboxExponent);
    }
    if (_buildingMaterial) _buildingMaterial->SetColor(kBuildingEmission, palette.BuildingColor);
}

// The old actors must be hidden before the references are overwritten, or they would stay visible
// with nothing pointing to them. An index without an actor leaves the reference null and shows
// nothing in that layer.
void BackgroundController::ShowActors(int index) {
    SetActive(_currentBgActor.Get(), false);
    SetActive(_currentFrontBgActor.Get(), false);
    _currentBgActor = BackgroundActor(index);
    _currentFrontBgActor = FrontActor(index);
    SetActive(_currentBgActor.Get(), true);
    SetActive(_currentFrontBgActor.Get(), true);
}

void BackgroundController::SetBackground(int index) {
    // Looked up first, so an unknown index logs an error and leaves both the colours and the
    // actors as they were.
    const ColorPalette* palette = Palette(index);
    if (!palette) {
        platform::Log::Errorf("{}: there is no background palette {} (of {})", Name(), index, _colorPalettes.size());
        return;
    }
    ApplyPalette(*palette);
    _currentBg = _colorPalettes[static_cast<size_t>(index)];
    ShowActors(index);
}

void BackgroundController::SkipBackground() {
    const int count = static_cast<int>(_backgroundActors.size());
    // Steps through 1 to count - 1 and never returns to 0 while there are at least two
    // backgrounds: with 4 the order is 0, 1, 2, 3, 1. The max keeps a negative stored index from
    // giving a negative remainder.
    _currentIndex = count < 2 ? 0 : std::max(_currentIndex, 0) % (count - 1) + 1;
    SetBackground(_currentIndex);
}

void BackgroundController::CloseAnimators(int index) {
    if (platform::Animator* animator = At(_bgAnimators, index)) animator->SetTrigger(kCloseTrigger);
    if (platform::Animator* animator = At(_bgFrontAnimators, index)) animator->SetTrigger(kCloseTrigger);
}

// Moves to the background for index over kTransitionSeconds. The back actor is hidden at once,
// while the front one stays until the swap. The daily race button is disabled for the whole run,
// so it cannot start a second transition on top of this one.
platform::Routine BackgroundController::ChangeOnBackGroundIndex(int index) {
    const int i = TransitionIndex(index, static_cast<int>(_backgroundActors.size()));
    if (platform::SceneObject* current = _currentBgActor.Get(); current && current->IsActiveSelf()) {
        current->SetActive(false);
    }
    if (platform::Button* button = _dailyRaceButton.Get()) button->SetInteractable(false);
    platform::Ref<platform::SceneObject> chasers;
    if (PlayerController* director = _playerController.Get()) chasers = director->GetChaseEnemiesGo();
    // _currentIndex still names the background being left; it changes only at the end of the
    // routine.
    CloseAnimators(_currentIndex);
    const bool backToNormal = i == 0;
    if (platform::Animator* normal = _normalAnimator.Get()) normal->SetEnabled(true);
    platform::Animator* leaving = backToNormal ? _dailyAnimator.Get() : _normalAnimator.Get();
    if (leaving) {
        leaving->SetTrigger(kCloseTrigger);
        // The chasers are attached to the group that is closing so that they leave with it; the
        // swap then hands them to the entering group.
        if (chasers) chasers->SetParent(&leaving->Object());
    }
    _currentBg = static_cast<size_t>(i) < _colorPalettes.size() ? _colorPalettes[static_cast<size_t>(i)] : nullptr;
    // This copy keeps the palette alive and unchanged across the waits, even if SetBackground
    // replaces _currentBg meanwhile. It is null when no palette has this index, and the loop then
    // recolours nothing.
    const std::shared_ptr<ColorPalette> palette = _currentBg;
    const double start = platform::Time::ScaledTime();

    // Captures by reference are valid here because the locals live in the coroutine's frame,
    // across each co_await.
    auto swap = [&] {
        SetActive(_currentBgActor.Get(), false);
        SetActive(_currentFrontBgActor.Get(), false);
        platform::Animator* entering = backToNormal ? _normalAnimator.Get() : _dailyAnimator.Get();
        if (chasers) {
            if (entering) chasers->SetParent(&entering->Object());
            chasers->GetTransform().SetPosition(glm::vec3(0.0f));
        }
        ShowActors(i);
        SetActive(_normalParent.Get(), backToNormal);
        SetActive(_dailyParent.Get(), !backToNormal);
        if (PlayerController* director = _playerController.Get()) director->ReplacePlayer(!backToNormal);
    };
    bool swapped = false;
    // The duration is measured on scaled time, so the transition waits for as long as that clock
    // stands still.
    while (platform::Time::ScaledTime() < start + kTransitionSeconds) {
        // Applied again on each frame, so colours written by other code during the transition do
        // not last.
        if (palette) ApplyPalette(*palette);
        co_await platform::NextFrame{};
        if (!swapped && platform::Time::ScaledTime() > start + kSwapDelay) {
            swap();
            swapped = true;
        }
    }
    // Covers a loop that ended without swapping, as it would with a duration of zero, so that the
    // scene matches the index stored next.
    if (!swapped) swap();
    _currentIndex = i;
    if (platform::Button* button = _dailyRaceButton.Get()) button->SetInteractable(true);
}

void BackgroundController::DisableFog() {
    platform::RenderSettings& settings = platform::GraphicsDevice::Current().Settings();
    // A toggle: a second call turns the fog back on.
    settings.fog = !settings.fog;
}

void BackgroundController::DebugTransition() {
    StartRoutine(ChangeOnBackGroundIndex(_indexToDebug));
}

void BackgroundController::OnValidate() {
    // _applyDebug works as a one-shot button: it is cleared at once, so later edits do not apply
    // the palette again.
    if (!_applyDebug) return;
    _applyDebug = false;
    // The inner max keeps the upper bound at 0 when there are no palettes, since std::clamp
    // requires a range that is not reversed. With 5 palettes, 7 becomes 4. Only the colours are
    // previewed; the actors stay.
    _indexToDebug = std::clamp(_indexToDebug, 0, std::max(static_cast<int>(_colorPalettes.size()) - 1, 0));
    if (const ColorPalette* palette = Palette(_indexToDebug)) ApplyPalette(*palette);
}

void BackgroundController::OnQuit() {
    // The materials are shared assets: the game leaves them as the classic race's background has them.
    SetBackground(0);
}

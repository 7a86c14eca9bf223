#pragma once
// The shipped game scene in a whole run, as `skydash play` boots it: the store, the simulated channel layer (with a
// profile a test may change first), the content's build list and the "Game" scene with its screens. Widgets are
// reached by their scene paths, as scripts reach them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/engine/MainThreadExecutor.h"
#include "game/race/economy/ClockSettings.h"
#include "game/race/economy/CoinsController.h"
#include "game/race/flow/GameController.h"
#include "game/screens/flow/UiController.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/content/ContentLibrary.h"
#include "platform/loop/Host.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/support/FieldOf.h"
#include "tests/support/RuntimeFixture.h"

namespace screenstest {

class GameScene : public platform::testing::RuntimeFixture {
protected:
    // The trusted clock takes a fixed date and asks no network.
    GameScene() {
        auto clock = std::make_shared<ClockSettings>();
        clock->DateHeaderOverride = "Wed, 01 Jul 2026 12:00:00 GMT";
        ClockSettings::SetCurrent(clock);
    }
    ~GameScene() override {
        runtime.reset();
        ClockSettings::SetCurrent(nullptr);
    }

    // Loads the game scene with the stage as the one reached, and runs its first frame.
    void Load(int stage = 0) {
        platform::ContentLibrary::Shared()->AddBuildList(host().Scenes());
        GameController::StoreStage(stage);
        host().Scenes().LoadScene("Game");
        Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
        host().StepFrames(1);
    }

    UiController& Screens() {
        UiController* screens = host().Scenes().FindObjectOfType<UiController>(true);
        if (!screens) throw std::logic_error("the scene has no screens");
        return *screens;
    }
    GameController& Game() { return *GameController::Instance(); }
    int32_t Coins() { return CoinsController::Instance()->GetCurrentCoins(); }

    platform::SceneObject& At(std::string_view path) {
        platform::SceneObject* object = host().Scenes().FindByPath(path, true);
        if (!object) throw std::logic_error("nothing at " + std::string(path));
        return *object;
    }
    bool Shown(std::string_view path) { return At(path).IsActiveInHierarchy(); }
    std::string TextAt(std::string_view path) { return At(path).GetComponent<platform::Text>()->GetText(); }
    bool Click(std::string_view path) { return platform::EventSystem::Click(At(path)); }
    size_t CallsOf(std::string_view method, std::string_view firstArgument) {
        size_t count = 0;
        for (const auto& call : layer.CallsTo(method)) {
            if (call.ArgsText().find(firstArgument) != std::string::npos) ++count;
        }
        return count;
    }

    platform::SimulatedChannelLayer layer{host(), platform::DeviceProfile::Default()};
    platform::JavaBridge::ScopedCurrent current{layer};
};

}  // namespace screenstest

#pragma once
// The shipped game scene in a whole run, as `skydash play` boots it: a fresh data folder with the store, the
// simulated channel layer (with the default profile, which a case may change before loading), the content's build
// list and the "Game" scene with its screens. Widgets are reached by their scene paths, as scripts reach them. One
// world per case, so that tables of cases start afresh.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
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
#include "platform/net/ScriptedHttpClient.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace screenstest {

class GameWorld {
public:
    using ProfileChange = std::function<void(platform::DeviceProfile&)>;

    // The run is up; Load puts the game scene in it.
    explicit GameWorld(const ProfileChange& change = {}) {
        auto clock = std::make_shared<ClockSettings>();
        // The trusted clock takes a fixed date and asks no network.
        clock->DateHeaderOverride = "Wed, 01 Jul 2026 12:00:00 GMT";
        ClockSettings::SetCurrent(clock);
        platform::RuntimeSettings settings = Fixture::Settings(folder.Path());
        settings.http = std::make_shared<platform::ScriptedHttpClient>();
        runtime = std::make_unique<platform::Runtime>(std::move(settings));
        platform::DeviceProfile profile = platform::DeviceProfile::Default();
        if (change) change(profile);
        layer = std::make_unique<platform::SimulatedChannelLayer>(host(), std::move(profile));
        current.emplace(*layer);
    }
    // Loads the game scene with `stage` as the stage reached, and runs its first frame.
    explicit GameWorld(int stage, const ProfileChange& change = {}) : GameWorld(change) { Load(stage); }
    ~GameWorld() {
        current.reset();
        layer.reset();
        runtime.reset();
        ClockSettings::SetCurrent(nullptr);
    }

    void Load(int stage) {
        platform::ContentLibrary::Shared()->AddBuildList(host().Scenes());
        GameController::StoreStage(stage);
        host().Scenes().LoadScene("Game");
        Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
        host().StepFrames(1);
    }

    platform::Host& host() { return runtime->GetHost(); }
    UiController& Screens() {
        UiController* screens = host().Scenes().FindObjectOfType<UiController>(true);
        if (!screens) throw std::logic_error("the scene has no screens");
        return *screens;
    }
    int32_t Coins() { return CoinsController::Instance()->GetCurrentCoins(); }

    platform::SceneObject& At(std::string_view path) {
        platform::SceneObject* object = host().Scenes().FindByPath(path, true);
        if (!object) throw std::logic_error("nothing at " + std::string(path));
        return *object;
    }
    bool Shown(std::string_view path) { return At(path).IsActiveInHierarchy(); }
    std::string TextAt(std::string_view path) { return At(path).GetComponent<platform::Text>()->GetText(); }
    bool Click(std::string_view path) { return platform::EventSystem::Click(At(path)); }
    // Channel calls of the method whose arguments hold the text.
    size_t CallsOf(std::string_view method, std::string_view argument) {
        size_t count = 0;
        for (const auto& call : layer->CallsTo(method)) {
            if (call.ArgsText().find(argument) != std::string::npos) ++count;
        }
        return count;
    }

    platform::testing::TemporaryFolder folder;
    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<platform::SimulatedChannelLayer> layer;
    std::optional<platform::JavaBridge::ScopedCurrent> current;

private:
    // The fixture's run settings (seed, zone, device date), without its test base.
    struct Fixture : platform::testing::RuntimeFixture {
        static platform::RuntimeSettings Settings(const std::filesystem::path& dir) { return DefaultSettings(dir); }
    };
};

}  // namespace screenstest

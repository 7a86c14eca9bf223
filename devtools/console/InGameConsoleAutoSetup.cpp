/*
 * Start-up registers the commands, sets the gate, subscribes to sessions and last decides whether
 * to hide. Two run-scoped flags carry state between calls: one says hiding was asked for, the
 * other that the session listener is in place. Hiding is shared with the hide command and does its
 * scene work in a delayed sequence, so IsHidden() turns true before any object is switched off.
 */
#include "devtools/console/InGameConsoleAutoSetup.h"

#include <memory>

#include "backend/Session.h"
#include "core/sequence/Sequence.h"
#include "devtools/console/CoinsConsoleCommand.h"
#include "devtools/console/ConsoleDisplayer.h"
#include "devtools/console/EraseDataConsoleCommand.h"
#include "devtools/console/HideConsoleConsoleCommand.h"
#include "devtools/console/OrvaneSearchActorCommand.h"
#include "devtools/console/ShopLockAllItemsConsoleCommand.h"
#include "devtools/console/ShopSetItemConsoleCommand.h"
#include "devtools/console/ShopUnlockAllItemsConsoleCommand.h"
#include "marketing/OrvanerChecker.h"
#include "platform/console/DeveloperConsole.h"
#include "platform/console/FrameRateCounter.h"
#include "platform/loop/RunState.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::DevTools::Console {
namespace {

platform::RunState<bool> hidden;
platform::RunState<bool> listeningToSessions;

template <class C>
void RegisterOnce(platform::DeveloperConsole& console) {
    // The command is built before the lookup because Path() is a virtual member; if that path is
    // already taken, the new instance is dropped and the registered one stays.
    auto command = std::make_unique<C>();
    if (!console.FindCommand(command->Path())) console.Register(std::move(command));
}

}  // namespace

void InGameConsoleAutoSetup::RegisterCommands() {
    platform::DeveloperConsole& console = platform::DeveloperConsole::Current();
    RegisterOnce<OrvaneSearchActorCommand>(console);
    RegisterOnce<ShopUnlockAllItemsConsoleCommand>(console);
    RegisterOnce<ShopLockAllItemsConsoleCommand>(console);
    RegisterOnce<ShopSetItemConsoleCommand>(console);
    RegisterOnce<CoinsConsoleCommand>(console);
    RegisterOnce<EraseDataConsoleCommand>(console);
    RegisterOnce<HideConsoleConsoleCommand>(console);
}

void InGameConsoleAutoSetup::SetupIfNeeded() {
    RegisterCommands();
    // Asked at every action, so a player who is not staff gets nothing done even with the console reached.
    platform::DeveloperConsole::Current().SetGate(
        [] { return OrvanerChecker::IsOrvaner(ConsoleDisplayer::LoggedInUser()); });
    // The player's id reaches the gate and the entry points when a session opens.
    if (!listeningToSessions.Get()) {
        // Set at the first call, so a repeated setup in the same run does not subscribe the
        // handler twice.
        listeningToSessions.Get() = true;
        Orvane::Services::Backend::Session::AddOpenedListener(&ConsoleDisplayer::SessionOpened);
    }
    // The check takes an empty id here, not LoggedInUser() as the gate does.
    if (!OrvanerChecker::IsOrvaner("")) HideAllConsoleRelatedStuff();
}

bool InGameConsoleAutoSetup::IsHidden() {
    return hidden.Get();
}

void InGameConsoleAutoSetup::HideAllConsoleRelatedStuff() {
    hidden.Get() = true;
    Orvane::Services::DevTools::Sequence::Create()
        ->AddFrameDelay(1)
        .AddAction([] {
            // Looked up inside the action, since the scene may have changed by the time it runs.
            platform::SceneManager* scenes = platform::SceneManager::TryCurrent();
            if (!scenes) return;
            platform::SceneObject* button = scenes->FindByName(kButtonLog, false);
            if (button && button->IsActiveInHierarchy()) button->SetActive(false);
            auto* counter = scenes->FindObjectOfType<platform::FrameRateCounter>(false);
            if (counter && counter->Object().IsActiveInHierarchy()) counter->Object().SetActive(false);
        })
        .Run();
}

}  // namespace Orvane::DevTools::Console

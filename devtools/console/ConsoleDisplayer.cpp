/*
 * Decides whether the console's entry points show and tells listeners through an event. The player
 * id is kept per run, outside the components, so displayers created before and after a session
 * opens decide from the same value.
 */
#include "devtools/console/ConsoleDisplayer.h"

#include "devtools/console/InGameConsoleAutoSetup.h"
#include "marketing/OrvanerChecker.h"
#include "platform/console/DeveloperConsole.h"
#include "platform/loop/RunState.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"

namespace Orvane::DevTools::Console {
namespace {

platform::RunState<std::string> loggedInUser;

}  // namespace

void ConsoleDisplayer::Reflect(platform::TypeBuilder<ConsoleDisplayer>& type) {
    type.Field("OnActivateConsoleEvent", &ConsoleDisplayer::OnActivateConsoleEvent)
        .Method("OpenConsole", &ConsoleDisplayer::OpenConsole);
}

const std::string& ConsoleDisplayer::LoggedInUser() {
    return loggedInUser.Get();
}

void ConsoleDisplayer::SessionOpened(const std::string& userId) {
    // Stored before the scene manager is looked up, so that when there is none yet, a displayer
    // created later still finds the player in OnCreate.
    loggedInUser.Get() = userId;
    platform::SceneManager* scenes = platform::SceneManager::TryCurrent();
    if (!scenes) return;
    for (ConsoleDisplayer* displayer : scenes->FindObjectsOfType<ConsoleDisplayer>(true)) {
        displayer->OnUserLoggedIn(userId);
    }
}

void ConsoleDisplayer::OnCreate() {
    // This comes before the hiding below, so the hidden state has the last word.
    Enable(IsUserAllowed(LoggedInUser()));
    // A scene loaded after the start-up decision keeps the entry points hidden.
    if (InGameConsoleAutoSetup::IsHidden()) InGameConsoleAutoSetup::HideAllConsoleRelatedStuff();
}

void ConsoleDisplayer::Enable(bool b) {
    OnActivateConsoleEvent.Invoke(b);
}

bool ConsoleDisplayer::IsUserAllowed(const std::string& userId) const {
    return OrvanerChecker::IsOrvaner(userId);
}

void ConsoleDisplayer::OnUserLoggedIn(const std::string& userId) {
    // Set here as well, so a direct call also updates the shared id.
    loggedInUser.Get() = userId;
    Enable(IsUserAllowed(userId));
}

bool ConsoleDisplayer::OpenConsole() {
    return platform::DeveloperConsole::Current().Open();
}

}  // namespace Orvane::DevTools::Console

SKYDASH_REGISTER_COMPONENT(Orvane::DevTools::Console::ConsoleDisplayer);

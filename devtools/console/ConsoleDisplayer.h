#pragma once
// Shows the developer console's entry points only to the publisher's staff: when created it asks the staff check
// with no player yet, and again with the player's id when a session opens, and raises OnActivateConsoleEvent with
// the answer. The console's gate reads the same player id, so every action is checked against it.

#include <string>

#include "core/extensions/EngineEvents.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::DevTools::Console {

class ConsoleDisplayer : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ConsoleDisplayer>& type);

    // Raises OnActivateConsoleEvent with `b`.
    void Enable(bool b);
    virtual bool IsUserAllowed(const std::string& userId) const;
    // Remembers the player for the console's gate, then decides again.
    void OnUserLoggedIn(const std::string& userId);
    // False when the staff check refuses.
    bool OpenConsole();

    // The player whose session is open in this run; empty before one opens.
    static const std::string& LoggedInUser();
    // A session opened: every displayer of the loaded scenes decides again, and one made later reads the player.
    static void SessionOpened(const std::string& userId);

    Zorbel::Tools::Extensions::EngineBoolEvent OnActivateConsoleEvent;

protected:
    void OnCreate() override;
};

}  // namespace Orvane::DevTools::Console

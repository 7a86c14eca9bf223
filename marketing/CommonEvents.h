#pragma once
// The analytics events of menus and sessions: how long the player stays in each menu, how many sessions the player
// has had and how the device reaches the network. One menu is remembered as open at a time; opening another first
// closes it, and closing the remembered one forgets it. Times are seconds of play time (time out of focus does not
// count).
//
// The first menu of a run counts a session: the count is kept in the data cache under CACHE_KEY as
// {"sessionCount": n}, for good and through a logout, and "reachability" and "session count" go out before the
// menu's own events.

#include <cstdint>
#include <optional>
#include <string>

class CommonEvents {
public:
    static constexpr const char* CACHE_KEY = "COMMON_EVENTS_CACHEKEY";

    CommonEvents() = delete;

    // Once per run, at the first OpenMenu or CloseMenu: counts the session, keeps the count and reports it.
    static void Init();
    // Sends the close event of the remembered menu first, then remembers this one and sends "open menu".
    static void OpenMenu(const std::string& menu);
    // Sends "close menu" with the seconds since the last OpenMenu; closing the remembered menu forgets it, so the
    // next OpenMenu does not close it again.
    static void CloseMenu(const std::string& menu);
    // "reachability" with the device's network reachability by name.
    static void Reachability();
    // "session count" with the count, and the user property of the same name.
    static void SessionCountEvent();
    // "session time" with the play time now.
    static void SessionTimeEvent();

    // The session count of this run (0 before Init).
    static int32_t SessionCount();

private:
    struct State {
        std::optional<std::string> lastOpenedMenuName;
        float lastOpenedMenuTime = 0;
        int32_t sessionCount = 0;
        bool alreadyInit = false;
    };
    static State& ThisRun();
};

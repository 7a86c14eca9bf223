#pragma once
// The analytics events of menus: how long the player stays in each. One menu is remembered as open at a time;
// opening another first closes it. Times are seconds of play time (time out of focus does not count).

#include <optional>
#include <string>

class CommonEvents {
public:
    CommonEvents() = delete;

    // Sends the close event of the remembered menu first, then remembers this one and sends "open menu".
    static void OpenMenu(const std::string& menu);
    // Sends "close menu" with the seconds since the last OpenMenu; the remembered menu stays remembered.
    static void CloseMenu(const std::string& menu);

private:
    // The menu last opened in this run of the game.
    struct LastMenu {
        std::optional<std::string> lastOpenedMenuName;
        float lastOpenedMenuTime = 0;
    };
    static LastMenu& State();
};

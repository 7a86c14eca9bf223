#pragma once
// The analytics events of popups shown: which one, and where in the game.

#include <string>

class PopupEvents {
public:
    PopupEvents() = delete;

    // "show popup" with the popup's name and location.
    static void ShowPopup(const std::string& name, const std::string& location);
    // "show popup" for the rating popup.
    static void ShowRatingPopUp(const std::string& location);
};

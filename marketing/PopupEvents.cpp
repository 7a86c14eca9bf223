/*
 * Reports shown popups through AnalyticsCenter; the rating variant is ShowPopup with the fixed
 * name "rating".
 */
#include "marketing/PopupEvents.h"

#include "marketing/AnalyticsCenter.h"

void PopupEvents::ShowPopup(const std::string& name, const std::string& location) {
    AnalyticsCenter::SendGamePlayEvent("show popup", 1, {{"name", name}, {"location", location}});
}

void PopupEvents::ShowRatingPopUp(const std::string& location) {
    ShowPopup("rating", location);
}

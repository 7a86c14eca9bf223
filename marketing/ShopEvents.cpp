/*
 * Turns shop, resource and unlock actions into gameplay events, all of them sent through
 * AnalyticsCenter::SendGamePlayEvent. The earned and spent calls share ResourcesEvents, and
 * UnlockSkin goes through Unlock, so a change to those helpers reaches every caller. Nothing is
 * stored between calls.
 */
#include "marketing/ShopEvents.h"

#include "marketing/AnalyticsCenter.h"

void ShopEvents::TryBuy(const std::string& item) {
    AnalyticsCenter::SendGamePlayEvent("try buy", 1, {{"item", item}});
}

void ShopEvents::Bought(const std::string& item) {
    AnalyticsCenter::SendGamePlayEvent("buy", 1, {{"item", item}});
}

// The reason is sent exactly as the caller words it, next to the same "item" property the other
// purchase events use.
void ShopEvents::FailBuy(const std::string& item, const std::string& failReason) {
    AnalyticsCenter::SendGamePlayEvent("error buy", 1, {{"item", item}, {"reason", failReason}});
}

void ShopEvents::ResourcesEarned(const std::string& name, float amount, const std::string& itemType,
                                 const std::string& itemId) {
    ResourcesEvents("earned", name, amount, itemType, itemId);
}

void ShopEvents::ResourcesSpent(const std::string& name, float amount, const std::string& itemType,
                                const std::string& itemId) {
    ResourcesEvents("spent", name, amount, itemType, itemId);
}

void ShopEvents::ResourcesEvents(const std::string& transactionType, const std::string& name, float amount,
                                 const std::string& itemType, const std::string& itemId) {
    // The direction is carried by the event name alone and the amount goes out as given: spending
    // 50 sends "resources spent" with amount 50, not -50.
    AnalyticsCenter::SendGamePlayEvent(
        "resources " + transactionType, 1,
        {{"name", name}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

// The kind of thing is a property, not part of the event name: a skin "red" sends "unlock" with
// type "skin" and name "red".
void ShopEvents::Unlock(const std::string& type, const std::string& name) {
    AnalyticsCenter::SendGamePlayEvent("unlock", 1, {{"type", type}, {"name", name}});
}

void ShopEvents::UnlockSkin(const std::string& skinName) {
    Unlock("skin", skinName);
}

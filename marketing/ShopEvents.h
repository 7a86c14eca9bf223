#pragma once
// The analytics events of the shop: purchase attempts and their outcome, resources earned and spent, unlocks.

#include <string>

class ShopEvents {
public:
    ShopEvents() = delete;

    // "try buy", "buy" and "error buy" for a product id.
    static void TryBuy(const std::string& item);
    static void Bought(const std::string& item);
    static void FailBuy(const std::string& item, const std::string& failReason);
    // "resources earned" and "resources spent".
    static void ResourcesEarned(const std::string& name, float amount, const std::string& itemType,
                                const std::string& itemId);
    static void ResourcesSpent(const std::string& name, float amount, const std::string& itemType,
                               const std::string& itemId);
    // The one builder of both: the event is "resources " followed by the transaction type.
    static void ResourcesEvents(const std::string& transactionType, const std::string& name, float amount,
                                const std::string& itemType, const std::string& itemId);
    // "unlock" of a thing of a type, and of a skin.
    static void Unlock(const std::string& type, const std::string& name);
    static void UnlockSkin(const std::string& skinName);
};

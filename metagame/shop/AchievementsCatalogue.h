#pragma once
// The seam through which a shop product finds the achievements that award it. The achievement records live above
// this library; they hand themselves over through the two small bases below, and the achievement service registers
// the catalogue at start-up. Until it has, a call that needs it rejects with kMissing.

#include <memory>
#include <string>
#include <vector>

#include "metagame/shop/ServiceSlot.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::MetaGame::Shop {

class ShopProductRef;

// One threshold of an achievement, as far as the shop sees it: the prize it pays.
class AchievementPrizeThreshold {
public:
    virtual ~AchievementPrizeThreshold() = default;
    // Nothing for a threshold whose prize is not a product.
    virtual std::shared_ptr<ShopProductRef> GetPrizeProduct() const = 0;
};

class AchievementPrizes {
public:
    virtual ~AchievementPrizes() = default;
    virtual std::string GetAchievementId() const = 0;
    // In the achievement's order.
    virtual std::vector<std::shared_ptr<AchievementPrizeThreshold>> GetPrizeThresholds() const = 0;
};

class AchievementsCatalogue : public ServiceSlot<std::shared_ptr<AchievementsCatalogue>> {
public:
    static constexpr const char* kMissing = "The achievements catalogue is not registered";

    virtual ~AchievementsCatalogue() = default;
    virtual platform::Promise<std::vector<std::shared_ptr<AchievementPrizes>>> GetAll(bool isAdmin) = 0;
};

}  // namespace Orvane::Services::MetaGame::Shop

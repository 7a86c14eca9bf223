/*
 * Hooks achievement loading into the shop: while the program's statics are initialised, an adapter
 * is registered through which the shop gets achievements as the prizes they award.
 */
#include "metagame/rewards/AchievementsSDK.h"

#include "metagame/shop/AchievementsCatalogue.h"

namespace Orvane::Services::MetaGame::Achievements {

namespace {

// The shop's seam: a product finds the achievements that award it through the loaded catalogue.
class ShopAchievements : public Shop::AchievementsCatalogue {
public:
    platform::Promise<std::vector<std::shared_ptr<Shop::AchievementPrizes>>> GetAll(bool isAdmin) override {
        return AchievementsSDK::GetAll(isAdmin, false).Then([](const Model::AchievementsCataloguePtr& catalogue) {
            std::vector<std::shared_ptr<Shop::AchievementPrizes>> achievements;
            // A load that yields no catalogue becomes an empty list, not a rejection.
            if (!catalogue) return achievements;
            for (const auto& [key, achievement] : catalogue->Achievements)
                if (achievement) achievements.push_back(achievement);
            return achievements;
        });
    }
};

// The initialiser runs for its side effect; nothing reads the bool, hence maybe_unused.
[[maybe_unused]] const bool s_registered = [] {
    Shop::AchievementsCatalogue::Register(std::make_shared<ShopAchievements>());
    return true;
}();

}  // namespace

}  // namespace Orvane::Services::MetaGame::Achievements

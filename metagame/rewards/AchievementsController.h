#pragma once
// The player's achievement service: load, look up, set or increment values (one or several), claim a prize that
// waits on a token, or set a value and claim at once. Offline first: each change is applied to the catalogue in
// memory and saved at once, its backend request is started and not waited for, and a reply, when one comes, only
// corrects the local records, the local profile and the shop catalogue.
//
// No change pays a prize twice or loses one: a claim clears its token at once and gives it back, saved, when the
// grant fails; the set-and-claim forms put the old value and tokens back, saved, when theirs fails. Their request
// goes out once the local grant stood, so the backend never hears of a claim the device took back.
//
// claimFromScratch pays every threshold up to the new value again, even those paid before: it is meant to, and the
// shop's quantity check is its only limit.

#include <cstdint>
#include <string>
#include <vector>

#include "backend/CURRENCY.h"
#include "metagame/rewards/AchievementReward.h"
#include "metagame/rewards/AchievementsCatalogue.h"
#include "metagame/shop/ShopProductRef.h"
#include "platform/async/Promise.h"
#include "platform/collections/OrderedMap.h"

namespace Orvane::Services::MetaGame::Achievements {

class AchievementsController {
public:
    using CataloguePtr = Model::AchievementsCataloguePtr;
    using AchievementPtr = Model::AchievementPtr;
    using RewardPtr = Model::AchievementRewardPtr;
    using ValueMap = platform::OrderedMap<std::string, int32_t>;
    using PrizeList = std::vector<Shop::ShopProductRefPtr>;
    using CURRENCY = Shop::CURRENCY;

    static constexpr const char* SEND_ROUTE = "/achievements/send";
    static constexpr const char* CLAIM_ROUTE = "/achievements/claim";
    static constexpr const char* SEND_CLAIM_ROUTE = "/achievements/send/claim";
    static constexpr const char* SEND_CLAIM_MULTIPLE_ROUTE = "/achievements/send/claim/multiple";
    static constexpr const char* SEND_MULTIPLE_ROUTE = "/achievements/send/multiple";
    static constexpr const char* kNoReward = "No reward available";
    static constexpr const char* kNoWaitingReward = "No waiting reward for this achievement : ";
    static constexpr const char* kNotForNow = "This feature should not be used for the moment !";

    AchievementsController() = delete;

    // The start-up load: cached values kept, thresholds from the shipped file.
    static platform::Promise<CataloguePtr> Init();
    static platform::Promise<CataloguePtr> GetAll(bool forceReset);
    // A key the catalogue lacks is looked for once more after a forced reload, then rejected as not found.
    static platform::Promise<AchievementPtr> GetOne(const std::string& achievementId, bool forceReset);

    static platform::Promise<bool> SetUserValue(const std::string& achievementId, int32_t userValue) {
        return SendUserValue(achievementId, userValue, false);
    }
    static platform::Promise<bool> IncrementUserValue(const std::string& achievementId, int32_t userValue) {
        return SendUserValue(achievementId, userValue, true);
    }
    // True when a threshold was newly crossed and its prize can still be given.
    static platform::Promise<bool> SendUserValue(const std::string& achievementId, int32_t userValue, bool isIncrement);
    static platform::Promise<bool> SetMultipleUserValues(const ValueMap& achievementsJson);

    // Spends the token of the lowest threshold that holds one and grants its prize.
    static platform::Promise<RewardPtr> ClaimReward(const std::string& achievementId, CURRENCY compensationCurrency);
    static platform::Promise<RewardPtr> SetUserValueAndClaim(const std::string& achievementId, int32_t userValue,
                                                             bool claimFromScratch) {
        return SendUserValueAndClaim(achievementId, userValue, false, claimFromScratch);
    }
    static platform::Promise<RewardPtr> IncrementUserValueAndClaim(const std::string& achievementId,
                                                                   int32_t userValue) {
        return SendUserValueAndClaim(achievementId, userValue, true, false);
    }
    static platform::Promise<RewardPtr> SendUserValueAndClaim(const std::string& achievementId, int32_t userValue,
                                                              bool increment, bool claimFromScratch);
    static platform::Promise<RewardPtr> SetUserValueAndClaimMultiple(const ValueMap& achievements);
    // Sets each value in the map's order, one achievement after the other, and collects the prizes due.
    static platform::Promise<PrizeList> GetAchievementPrizesSequential(const ValueMap& achievements,
                                                                       std::shared_ptr<PrizeList> prizes, size_t index);

    // The JSON text of a map: one member per pair, in the map's order.
    static std::string ToJSONText(const ValueMap& values);
};

}  // namespace Orvane::Services::MetaGame::Achievements

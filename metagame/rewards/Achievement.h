#pragma once
// One achievement: a counter of the player's progress under a text key, with thresholds in ascending order of value,
// and the rule that finds the thresholds a change of the counter crosses. The achievement service saves it under
// its own cache key after every change.
//
// Values saturate at the 32-bit bounds, and a new value is kept only once every crossed threshold's prize has been
// found in the shop, so a failed look-up never leaves a value whose thresholds would not be paid again.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/JSONBasedClass.h"
#include "metagame/rewards/AchievementThreshold.h"
#include "metagame/shop/AchievementsCatalogue.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::MetaGame::Achievements::Model {

class Achievement;
using AchievementPtr = std::shared_ptr<Achievement>;

class Achievement : public Libs::JSON::JSONBasedClass, public Shop::AchievementPrizes {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using JSONBasedClassPtr = Libs::JSON::JSONBasedClassPtr;
    using ThresholdList = std::vector<AchievementThresholdPtr>;

    Achievement() = default;
    explicit Achievement(const JSONObjectPtr& json) { Init(json); }
    Achievement(const JSONObjectPtr& json, const std::string& id, bool sortThresholds) {
        Init(json, id, sortThresholds);
    }
    // An empty record under that key (a constructor of its own would be ambiguous with the JSON one).
    static AchievementPtr WithId(const std::string& id);
    ~Achievement() override;
    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;

    // The id comes from "id", thresholds sorted.
    void Init(const JSONObjectPtr& json) override;
    // No object reads as an empty one; thresholds sorted.
    void Init(const JSONObjectPtr& json, const std::string& id) override;
    // No object changes nothing. "thresholds", when present, replaces the list (sorted stably by value on request).
    void Init(const JSONObjectPtr& json, const std::string& id, bool sortThresholds);
    // "id", "name", "description", "user_value", "thresholds", in that order.
    JSONObjectPtr ToJSON() const override;
    bool Update(const JSONBasedClassPtr& other) override { return Update(other, false); }
    // Takes the other record's fields (its value too, unless keepUserData) and its thresholds. A token waiting on a
    // threshold moves to the new threshold of equal value and equal prize; one that finds none is dropped, logged.
    bool Update(const JSONBasedClassPtr& other, bool keepUserData);

    // The first threshold that holds a token or is above the value; else the last; none without thresholds.
    AchievementThresholdPtr GetNextThreshold() const;
    ThresholdList GetUnlockedThresholds() const;
    // The thresholds whose prizes a change of value makes due and that the shop may still give, lowest first:
    // old value < threshold <= new value, or, with claimFromScratch, every threshold up to the new value (paid again
    // even when paid before). Tokens are left alone; the caller saves.
    platform::Promise<ThresholdList> UpdateUserValueAndGetThresholds(int32_t achievementValue, bool isIncrement,
                                                                     bool claimFromScratch);
    platform::Promise<bool> UpdateUserValueAndCheckReward(int32_t achievementValue, bool isIncrement);
    void RegisterActionToken(const std::string& actionId, const std::string& actionToken, int32_t thresholdIndex);
    // Under "ACHIEVEMENTS_" (or "ACHIEVEMENTS_ADMIN_") + Id, never expiring; the key list is the catalogue's.
    void Save(bool isAdmin);

    // The new value of a change: in 64 bits, then held within the 32-bit bounds.
    static int32_t NewValue(int32_t current, int32_t achievementValue, bool isIncrement);

    // The shop's view of the prizes.
    std::string GetAchievementId() const override { return Id; }
    std::vector<std::shared_ptr<Shop::AchievementPrizeThreshold>> GetPrizeThresholds() const override;

    std::string Id;
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    int32_t UserValue = 0;
    ThresholdList Thresholds;

private:
    void Adopt(ThresholdList thresholds);
    // How many leading thresholds a value has reached.
    size_t Reached(int32_t value) const;
    int32_t ReadValue(const Libs::JSON::JSONNode& node, const char* what) const;

    // Shared with the thresholds so that they read no holder once this is gone.
    std::shared_ptr<Achievement*> _self = std::make_shared<Achievement*>(this);
};

}  // namespace Orvane::Services::MetaGame::Achievements::Model

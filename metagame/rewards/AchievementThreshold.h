#pragma once
// One step of an achievement: the counter value that reaches it, the shop prize it pays and, once the backend has
// granted it, the one-time action token that lets the prize be claimed. It shows its progress through IProgressor.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/json/JSONBasedClass.h"
#include "metagame/rewards/IProgressor.h"
#include "metagame/shop/AchievementsCatalogue.h"
#include "metagame/shop/ShopProductRef.h"

namespace Orvane::Services::MetaGame::Achievements::Model {

class Achievement;

class AchievementThreshold : public Libs::JSON::JSONBasedClass,
                             public UI::Model::IProgressor,
                             public Shop::AchievementPrizeThreshold {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    AchievementThreshold() = default;
    explicit AchievementThreshold(const JSONObjectPtr& json) { Init(json); }

    using JSONBasedClass::Init;
    // "xp", "description", "value", "prize", "actionToken" {"action_id", "action_token"}.
    void Init(const JSONObjectPtr& json) override;
    // The same keys in that order; "actionToken" only when both texts are set.
    JSONObjectPtr ToJSON() const override;

    void RegisterActionToken(const std::string& actionId, const std::string& actionToken);
    // Leaves ActionId as it is.
    void ClearActionToken() { ActionToken.reset(); }
    bool HasTokenPair() const { return ActionId.has_value() && ActionToken.has_value(); }

    // Three-way by ThresholdValue: -1, 0 or 1 (a difference would overflow at the 32-bit bounds).
    int CompareTo(const AchievementThreshold& other) const;

    // The holder's UserValue; 0 once the holder is gone or when there is none.
    int32_t Progress() const override;
    int32_t Max() const override { return ThresholdValue; }
    // Progress / Max within 0 to 1; a threshold of 0 or less counts as reached.
    float Ratio() const override;
    bool IsComplete() const override { return Progress() >= ThresholdValue && ActionToken.has_value(); }

    std::shared_ptr<Shop::ShopProductRef> GetPrizeProduct() const override { return Prize; }

    // The achievement that holds this threshold, or none; never owned.
    Model::Achievement* GetAchievement() const { return _holder ? *_holder : nullptr; }
    void SetAchievement(std::shared_ptr<Model::Achievement*> holder) { _holder = std::move(holder); }

    int32_t Xp = 0;  ///< carried for the backend, not used here
    std::optional<std::string> Description;
    int32_t ThresholdValue = 0;
    std::optional<std::string> ActionId;     ///< the backend action that granted the token
    std::optional<std::string> ActionToken;  ///< set: a prize waits to be claimed
    std::shared_ptr<Shop::ShopProductRef> Prize;

private:
    // A cell shared with the holder, which empties it when it is destroyed.
    std::shared_ptr<Model::Achievement*> _holder;
};

using AchievementThresholdPtr = std::shared_ptr<AchievementThreshold>;

}  // namespace Orvane::Services::MetaGame::Achievements::Model

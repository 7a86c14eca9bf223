#pragma once
// The price of restoring a broken series in one currency, and whether the restore popup offers that currency.

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/JSONBasedClass.h"

namespace Orvane::Services::MetaGame::DailyRewards::Model {

class DailyRewardRestorePriceSingleInfos : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    using JSONBasedClass::Init;
    // "active", "price" (clamped into 0 .. 2147483647: a negative price would pay the player), "currency", "sku".
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;

    bool Active = false;
    int32_t Price = 0;
    // Read and written unchanged.
    std::optional<std::string> Currency;
    std::optional<std::string> Sku;
};

using DailyRewardRestorePriceSingleInfosPtr = std::shared_ptr<DailyRewardRestorePriceSingleInfos>;

}  // namespace Orvane::Services::MetaGame::DailyRewards::Model

#pragma once
// One weighted category of a chest's roll: which category a rolled product comes from, how many of it are granted,
// and the weight of this entry among the roll's others.

#include <cstdint>
#include <memory>
#include <string>

#include "core/json/JSONBasedClass.h"

namespace Orvane::Services::MetaGame::Chest {

class Probability : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    Probability() = default;
    explicit Probability(const JSONObjectPtr& json) { Init(json); }

    using JSONBasedClass::Init;
    // "category_id", "quantity", "probability"; numbers beyond 32 bits are clamped.
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;

    std::string CategoryId;
    int32_t Quantity = 0;         ///< units of the rolled product granted
    int32_t ItemProbability = 0;  ///< the weight of this category in its roll
};

using ProbabilityPtr = std::shared_ptr<Probability>;

}  // namespace Orvane::Services::MetaGame::Chest

#pragma once
// One roll of a chest: a weighted draw of a category among Items, then a weighted draw of a product level, index i
// weighing LevelProbabilities[i]. The opening then draws one product of that category and level.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/json/JSONBasedClass.h"
#include "metagame/rewards/chests/Probability.h"

namespace Orvane::Services::MetaGame::Chest {

class ChestElement : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    static constexpr size_t kLevelCount = 4;
    static constexpr const char* kNotDrawable = "Cannot call next on a empty pool !";

    ChestElement() : LevelProbabilities(kLevelCount, 0) {}
    explicit ChestElement(const JSONObjectPtr& json) : ChestElement() { Init(json); }

    using JSONBasedClass::Init;
    // "type" (missing: no categories) and "level", padded with zeros to four entries.
    void Init(const JSONObjectPtr& json) override;
    // {"type": [...], "level": [...]}.
    JSONObjectPtr ToJSON() const override;

    // Throws the randomizer's error when the categories or the levels have no positive weight, so an opening can be
    // refused before anything is paid.
    void CheckDrawable() const;
    const Probability& DrawCategory() const;
    int32_t DrawLevel() const;
    // The levels a draw can give: those of a positive weight.
    std::vector<int32_t> DrawableLevels() const;

    std::vector<ProbabilityPtr> Items;
    std::vector<int32_t> LevelProbabilities;
};

using ChestElementPtr = std::shared_ptr<ChestElement>;

}  // namespace Orvane::Services::MetaGame::Chest

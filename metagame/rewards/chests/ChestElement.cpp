/*
 * Reads a chest element's two weight tables, categories and levels, and draws from them. Each
 * check or draw builds its weighted pool anew from the current fields, and CheckDrawable uses the
 * same pools as the draws, so an unchanged element that passes the check can be drawn.
 */
#include "metagame/rewards/chests/ChestElement.h"

#include <stdexcept>

#include "core/collections/WeightedRandomizer.h"
#include "core/json/JSONExtensions.h"
#include "metagame/shop/CatalogueJSON.h"

namespace Orvane::Services::MetaGame::Chest {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONObject;
using Tools::Class::WeightedRandomizer;

namespace {

// A negative weight cannot be drawn with; it counts as 0, as an entry that is never chosen.
double Weight(int32_t weight) {
    return weight > 0 ? weight : 0;
}

// The pool points into items, so it must not outlive them.
WeightedRandomizer<const Probability*> Categories(const std::vector<ProbabilityPtr>& items) {
    WeightedRandomizer<const Probability*> pool;
    for (const auto& item : items)
        if (item) pool.Add(Weight(item->ItemProbability), item.get());
    return pool;
}

WeightedRandomizer<int32_t> Levels(const std::vector<int32_t>& weights) {
    WeightedRandomizer<int32_t> pool;
    // The index is the level: weights 70, 30 give level 0 in 70 draws of 100 on average and level
    // 1 in 30.
    for (size_t level = 0; level < weights.size(); ++level)
        pool.Add(Weight(weights[level]), static_cast<int32_t>(level));
    return pool;
}

template <class T>
void CheckPool(const WeightedRandomizer<T>& pool) {
    if (!(pool.GetWeightsSum() > 0)) throw std::runtime_error(ChestElement::kNotDrawable);
}

}  // namespace

void ChestElement::Init(const JSONObjectPtr& json) {
    if (!json) return;
    Items = Tools::Extensions::JSONExtensions::ConvertIntoList<Probability>((*json)["type"].AsArray());
    LevelProbabilities.clear();
    if (const auto levels = (*json)["level"].AsArray()) {
        const Shop::ReadPlace place;
        for (const auto& level : levels->Items()) {
            // The integer reader takes an object and a key, so each bare array entry is wrapped in
            // a one-key object.
            auto holder = JSONObject::Make();
            holder->Set("level", level);
            LevelProbabilities.push_back(Shop::CatalogueJSON::Int(*holder, "level", place));
        }
    }
    // Pads a short list with weights that are never drawn; a longer list keeps its extra levels.
    // With no level array the weights are all 0 and CheckDrawable throws.
    if (LevelProbabilities.size() < kLevelCount) LevelProbabilities.resize(kLevelCount, 0);
}

ChestElement::JSONObjectPtr ChestElement::ToJSON() const {
    auto json = JSONObject::Make();
    json->Set("type", Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(Items));
    auto levels = JSONArray::Make();
    for (int32_t weight : LevelProbabilities) levels->Add(weight);
    json->Set("level", levels);
    return json;
}

void ChestElement::CheckDrawable() const {
    CheckPool(Categories(Items));
    CheckPool(Levels(LevelProbabilities));
}

const Probability& ChestElement::DrawCategory() const {
    const auto pool = Categories(Items);
    CheckPool(pool);
    // The result refers to an entry owned by Items, not by the pool, so it outlives the local
    // pool.
    return *pool.RandomElement();
}

int32_t ChestElement::DrawLevel() const {
    const auto pool = Levels(LevelProbabilities);
    CheckPool(pool);
    return pool.RandomElement();
}

std::vector<int32_t> ChestElement::DrawableLevels() const {
    std::vector<int32_t> levels;
    // Same test as in Weight, so these are exactly the levels DrawLevel can return.
    for (size_t level = 0; level < LevelProbabilities.size(); ++level)
        if (LevelProbabilities[level] > 0) levels.push_back(static_cast<int32_t>(level));
    return levels;
}

}  // namespace Orvane::Services::MetaGame::Chest

/*
 * Reads and writes one weighted roll entry as a JSON object of three keys.
 */
#include "metagame/rewards/chests/Probability.h"

#include "metagame/shop/CatalogueJSON.h"

namespace Orvane::Services::MetaGame::Chest {

using Libs::JSON::JSONObject;
using Shop::CatalogueJSON;

void Probability::Init(const JSONObjectPtr& json) {
    // Null JSON keeps the current values, zeros in a fresh entry.
    if (!json) return;
    CategoryId = CatalogueJSON::Text(*json, "category_id");
    // Built after CategoryId is read, because both number reads are given the category through it.
    const Shop::ReadPlace place{CategoryId, {}};
    Quantity = CatalogueJSON::Int(*json, "quantity", place);
    ItemProbability = CatalogueJSON::Int(*json, "probability", place);
}

Probability::JSONObjectPtr Probability::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("category_id", CategoryId);
    json->Add("quantity", Quantity);
    json->Add("probability", ItemProbability);
    return json;
}

}  // namespace Orvane::Services::MetaGame::Chest

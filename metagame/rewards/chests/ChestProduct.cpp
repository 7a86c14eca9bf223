/*
 * Loads, writes and merges a chest product, running the base product's step before handling the
 * chest's own two keys. ReadChest and WriteChestInto are the two halves of the JSON form, and
 * Update uses that same form to carry values from one chest to another. A static initialiser
 * registers the maker for this product kind, so no call from elsewhere in the file is needed.
 */
#include "metagame/rewards/chests/ChestProduct.h"

#include "core/json/JSONExtensions.h"
#include "metagame/shop/ChestProductKind.h"

namespace Orvane::Services::MetaGame::Chest {

using Libs::JSON::JSONObject;
using Tools::Extensions::JSONExtensions;

void ChestProduct::Init(const JSONObjectPtr& json, Shop::ShopCategory* category, bool isAdmin) {
    ShopProduct::Init(json, category, isAdmin);
    if (json) ReadChest(*json);
}

void ChestProduct::ReadChest(const JSONObject& json) {
    if (const auto elements = json["probabilities"].AsArray()) {
        ChestElements = JSONExtensions::ConvertIntoList<ChestElement>(elements);
    } else {
        // Reset rather than emptied: WriteChestInto then leaves the key out, whereas an empty list
        // would be written as an empty array.
        ChestElements.reset();
    }
    ActivationTime = Shop::CatalogueJSON::Int(json, "activationTime", Place());
}

void ChestProduct::WriteChestInto(JSONObject& json) const {
    if (ChestElements) json.Set("probabilities", JSONExtensions::ConvertIntoJSONArray(*ChestElements));
    json.Set("activationTime", FromObject(ActivationTime));
}

ChestProduct::JSONObjectPtr ChestProduct::ToJSON() const {
    auto json = JSONObject::Make();
    WriteInto(*json);
    WriteChestInto(*json);
    return json;
}

bool ChestProduct::Update(const JSONBasedClassPtr& other, bool keepUserData) {
    if (!ShopProduct::Update(other, keepUserData)) return false;
    // A plain product gets the base merge only, and a chest merged with itself has nothing to
    // copy. ReadChest replaces the elements, so another chest without any clears the ones held
    // here.
    if (auto chest = std::dynamic_pointer_cast<ChestProduct>(other); chest && chest.get() != this) {
        ReadChest(*chest->ToJSON());
    }
    return true;
}

void ChestProduct::RegisterKind() {
    Shop::ChestProductKind::Register([] { return std::make_shared<ChestProduct>(); });
}

namespace {

// The catalogue reads its "chests" products as chests from the program's start.
[[maybe_unused]] const bool s_kind = [] {
    ChestProduct::RegisterKind();
    return true;
}();

}  // namespace

}  // namespace Orvane::Services::MetaGame::Chest

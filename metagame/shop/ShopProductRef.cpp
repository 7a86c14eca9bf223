/*
 * Reads and writes a category id, a product id and a quantity, and resolves the ids to a product
 * through the registered catalogue service. The name and icon lookups both go through
 * GetShopProduct, so they share its rejection when no service is registered.
 */
#include "metagame/shop/ShopProductRef.h"

#include "metagame/shop/CatalogueJSON.h"
#include "metagame/shop/ShopCatalogueService.h"
#include "metagame/shop/ShopProduct.h"

namespace Orvane::Services::MetaGame::Shop {

using Libs::JSON::JSONObject;

void ShopProductRef::Init(const JSONObjectPtr& json) {
    if (!json) return;
    // Both ids are read before the quantity because they form the ReadPlace handed to its read; an
    // absent id counts as empty text there.
    CategoryId = CatalogueJSON::OptionalText(*json, "category_id");
    ProductId = CatalogueJSON::OptionalText(*json, "product_id");
    Quantity = CatalogueJSON::Int(*json, "quantity", ReadPlace{CategoryId.value_or(""), ProductId.value_or("")});
}

void ShopProductRef::WriteInto(JSONObject& json) const {
    json.Set("category_id", CatalogueJSON::TextOrNull(CategoryId));
    json.Set("product_id", CatalogueJSON::TextOrNull(ProductId));
    json.Set("quantity", FromObject(Quantity));
}

ShopProductRef::JSONObjectPtr ShopProductRef::ToJSON() const {
    auto json = JSONObject::Make();
    WriteInto(*json);
    return json;
}

platform::Promise<std::shared_ptr<ShopProduct>> ShopProductRef::GetShopProduct(bool isAdmin) const {
    auto service = ShopCatalogueService::Registered();
    if (!service) {
        return platform::Promise<std::shared_ptr<ShopProduct>>::Rejected(
            platform::MakeError(ShopCatalogueService::kMissing));
    }
    // The category id alone decides whether a pack is asked for: with "product_packs" the service
    // is told to look the product up as one.
    const std::string categoryId = CategoryId.value_or("");
    return service->GetProduct(categoryId, ProductId.value_or(""), isAdmin, categoryId == PACKS_CATEGORY_ID);
}

platform::Promise<std::string> ShopProductRef::GetName(bool isAdmin) const {
    // A null product gives an empty name, while a rejected lookup stays rejected.
    return GetShopProduct(isAdmin).Then(
        [](const std::shared_ptr<ShopProduct>& product) { return product ? product->Name : std::string(); });
}

platform::Promise<std::string> ShopProductRef::GetIconUrl(bool isAdmin) const {
    return GetShopProduct(isAdmin).Then(
        [](const std::shared_ptr<ShopProduct>& product) { return product ? product->IconURL : std::string(); });
}

}  // namespace Orvane::Services::MetaGame::Shop

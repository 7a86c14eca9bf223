#pragma once
// The shop's catalogue: its categories by id, in the order they were read. One text serves the server's replies,
// the persistent cache and the app's read-only catalogue file; Init merges a document of either shape into what the
// catalogue holds, and Update merges another catalogue (with keepUserData, the player's quantities and activations
// stay). Nothing is ever removed by a merge.

#include <memory>
#include <string>

#include "core/json/JSONBasedClass.h"
#include "metagame/shop/ShopCategory.h"
#include "platform/async/Promise.h"
#include "platform/collections/OrderedMap.h"

namespace Orvane::Services::MetaGame::Shop {

class ShopCatalogue : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using JSONBasedClassPtr = Libs::JSON::JSONBasedClassPtr;
    using CategoryMap = platform::OrderedMap<std::string, ShopCategoryPtr>;

    static constexpr const char* CACHE_KEY = "SHOP_CATALOGUE";
    static constexpr const char* ADMIN_CACHE_KEY = "SHOP_ADMIN_CATALOGUE";
    static constexpr const char* FILE_PATH = "shop_catalogue.json";
    static constexpr const char* kMisformatted = "Catalogue data is misformatted";

    ShopCatalogue() = default;
    explicit ShopCatalogue(const JSONObjectPtr& json) { Init(json); }

    using JSONBasedClass::Init;
    void Init(const JSONObjectPtr& json) override { Init(json, false); }
    // isAdmin names the catalogue being read (the back office's or the player's).
    void Init(const JSONObjectPtr& json, bool isAdmin);
    // The stored shape: each category with an id under that id.
    JSONObjectPtr ToJSON() const override;
    bool IsSame(const JSONBasedClassPtr&) const override { return true; }
    bool Update(const JSONBasedClassPtr& other) override { return Update(other, false); }
    bool Update(const JSONBasedClassPtr& other, bool keepUserData);

    // Keeps this very catalogue in the data cache (no expiry), so every later read of the run returns it, and hands
    // its text to the read-only folder (which writes nothing in a player build).
    void Save(bool isAdmin);
    void AddCategory(const ShopCategoryPtr& category, bool isAdmin);
    // Resolves with the category's product under the product's id.
    platform::Promise<ShopProductPtr> AddProduct(const ShopProductPtr& product, bool isAdmin);
    void SetToComplete(bool isComplete, bool skippedEmptyCategories);

    // Grants and counts on the player catalogue: the product is looked up by reference, changed, and the catalogue
    // saved; a failed lookup or a refused change saves nothing. returnNullForNoUpdate answers none for a grant that
    // was paid in money instead.
    platform::Promise<ShopProductPtr> AddProductQuantity(const ShopProductRefPtr& productRef, bool doSave,
                                                         CURRENCY compensationCurrency, bool returnNullForNoUpdate);
    platform::Promise<OfferedProductPtr> TryAddProductQuantity(const ShopProductRefPtr& productRef,
                                                               CURRENCY compensationCurrency);
    platform::Promise<OfferedProductPtr> TryAddProductQuantity(const ShopProductPtr& product, int32_t quantity,
                                                               CURRENCY compensationCurrency);
    platform::Promise<ShopProductPtr> SetProductQuantity(const ShopProductRefPtr& productRef,
                                                         CURRENCY compensationCurrency);
    platform::Promise<OfferedProductPtr> TrySetProductQuantity(const ShopProductRefPtr& productRef,
                                                               CURRENCY compensationCurrency);
    platform::Promise<OfferedProductPtr> TrySetProductQuantity(const ShopProductPtr& product, int32_t quantity,
                                                               CURRENCY compensationCurrency);

    CategoryMap Catalogue;
    bool IsComplete = false;
    // The last document merged in named a category with an empty product array.
    bool SkippedEmptyCategories = false;

private:
    void RefreshComplete();
    std::shared_ptr<ShopCatalogue> Self();
    // The player catalogue's product a reference names; an unknown one rejects naming it.
    static platform::Promise<ShopProductPtr> Lookup(const ShopProductRefPtr& productRef);
};

using ShopCataloguePtr = std::shared_ptr<ShopCatalogue>;

}  // namespace Orvane::Services::MetaGame::Shop

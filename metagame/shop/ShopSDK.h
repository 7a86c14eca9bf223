#pragma once
// Catalogue access for the player and for the back office (isAdmin): the one shared catalogue record of each,
// loaded cache first, then from the app's read-only "shop_catalogue.json", then from the server, and the lookups
// of categories and products over it. It is also the catalogue service the records call.
//
// Offline first: when a category cannot be fetched and the catalogue holds one, the local one answers, so one
// stale reference does not shut a whole category (and the grants made in it) for the rest of the run.

#include <memory>
#include <string>
#include <vector>

#include "metagame/shop/ShopCatalogue.h"
#include "metagame/shop/ShopCategory.h"
#include "metagame/shop/ShopProduct.h"
#include "platform/async/Promise.h"
#include "platform/collections/OrderedMap.h"

namespace Orvane::Services::MetaGame::Shop {

class ShopSDK {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using LEVELS = ShopProduct::LEVELS;
    using ProductMap = ShopCategory::ProductMap;

    static constexpr const char* CATALOGUE_ROUTE = "/shop/product/get/all/ownership";
    static constexpr const char* ADMIN_CATALOGUE_ROUTE = "/admin/shop/product/get/all";
    static constexpr const char* CATEGORIES_ROUTE = "/shop/category/get/all";
    static constexpr const char* CATEGORY_ROUTE = "/shop/product/get/category";
    static constexpr const char* ADMIN_CATEGORY_ROUTE = "/admin/shop/category/get/one";
    static constexpr const char* PRODUCT_ROUTE = "/shop/product/get/one";
    static constexpr const char* CATEGORY_LEVEL_ROUTE = "/shop/product/get/category/level";
    static constexpr const char* kNoCatalogue = "No shop catalogue could be loaded";
    static constexpr const char* kEmptyFile = "The read-only shop catalogue is empty";

    ShopSDK() = delete;

    // Makes this the catalogue service of the records and the shop reset of the application's deselection.
    static void Register();
    // Register, unless a catalogue service is registered already: for screens that may open before the shop's own
    // start (a scene played on its own) and need the records to find their products.
    static void EnsureRegistered();

    static platform::Promise<ShopCataloguePtr> Init(bool isAdmin);
    static platform::Promise<ShopCataloguePtr> GetCatalogue(bool isAdmin, bool forceReset, bool allowIncomplete);
    static platform::Promise<ShopCataloguePtr> SyncCatalogue(bool isAdmin) {
        return GetCatalogue(isAdmin, true, false);
    }
    static platform::Promise<std::vector<ShopCategoryPtr>> GetCategories(bool isAdmin);
    static platform::Promise<ShopCategoryPtr> GetLocalCategory(const std::string& categoryId, bool isAdmin,
                                                               JSONObjectPtr fallbackJSON = nullptr,
                                                               ShopProductPtr requestingProduct = nullptr);
    static platform::Promise<ShopCategoryPtr> GetCategory(const std::string& categoryId, bool isAdmin,
                                                          JSONObjectPtr fallbackJSON = nullptr,
                                                          ShopProductPtr requestingProduct = nullptr);
    static platform::Promise<ShopProductPtr> GetProduct(const std::string& categoryId, const std::string& productId,
                                                        bool isAdmin);
    // The record as the asked kind; a record of another kind rejects.
    template <class T>
    static platform::Promise<std::shared_ptr<T>> GetProduct(const std::string& categoryId, const std::string& productId,
                                                            bool isAdmin) {
        return GetProduct(categoryId, productId, isAdmin, KindCheck<T>()).Then([](const ShopProductPtr& product) {
            return std::dynamic_pointer_cast<T>(product);
        });
    }
    static platform::Promise<ProductMap> GetCategoryLevel(const std::string& categoryId, LEVELS level, bool isAdmin,
                                                          JSONObjectPtr fallbackJSON = nullptr,
                                                          ShopProductPtr requestingProduct = nullptr);
    static platform::Promise<ProductMap> GetCategoryTag(const std::string& categoryId, const std::string& tag,
                                                        bool isAdmin, JSONObjectPtr fallbackJSON = nullptr,
                                                        ShopProductPtr requestingProduct = nullptr);
    static platform::Promise<platform::OrderedMap<std::string, ProductMap>> GetCategoryByTag(
        const std::string& categoryId, bool isAdmin, JSONObjectPtr fallbackJSON = nullptr,
        ShopProductPtr requestingProduct = nullptr);
    // Forgets both catalogues; the next lookup reads the read-only file again.
    static void Reset();

private:
    using KindTest = bool (*)(const ShopProductPtr&);
    template <class T>
    static KindTest KindCheck() {
        return [](const ShopProductPtr& product) { return std::dynamic_pointer_cast<T>(product) != nullptr; };
    }
    static platform::Promise<ShopProductPtr> GetProduct(const std::string& categoryId, const std::string& productId,
                                                        bool isAdmin, KindTest isKind);
};

}  // namespace Orvane::Services::MetaGame::Shop

#pragma once
// The player's shop: lookups over the player catalogue, buying with the profile's wallets, equipping, consuming,
// setting counts and the grants that every daily reward, chest and achievement prize takes. Offline first: the local
// change is applied and saved at once, and the server request that goes with it is started and not waited for
// (BuyUnique alone waits for the server's word).
//
// A payment and what it buys succeed or fail together: nothing is charged for what cannot be granted, and a debit
// whose grant fails is given back. A multiple grant checks every reference before it changes anything.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "metagame/shop/OfferedProduct.h"
#include "metagame/shop/ShopCatalogue.h"
#include "metagame/shop/ShopProduct.h"
#include "metagame/shop/ShopSDK.h"
#include "platform/async/Promise.h"
#include "platform/collections/OrderedMap.h"

namespace Orvane::Services::MetaGame::Shop {

class ShopController {
public:
    using LEVELS = ShopProduct::LEVELS;
    using ProductMap = ShopCategory::ProductMap;
    using ProductList = std::vector<ShopProductPtr>;
    using RefList = std::vector<ShopProductRefPtr>;

    static constexpr const char* BUY_ROUTE = "/shop/product/buy";
    static constexpr const char* ACTIVATE_ROUTE = "/shop/product/activate";
    static constexpr const char* USE_ROUTE = "/shop/product/use";
    static constexpr const char* UNLOCK_ROUTE = "/signed/shop/product/unlock";
    static constexpr const char* UNLOCK_MULTIPLE_ROUTE = "/signed/shop/product/unlock/multiple";
    static constexpr const char* STARTING_INVENTORY_KEY = "STARTING_INVENTORY_APPLIED_";
    static constexpr const char* kBelowOne = "Quantity value can not be less than 1";
    static constexpr const char* kAlreadyOwned = "Product already owned";
    static constexpr const char* kNotOwned = "Trying to activate a product that is not owned";
    static constexpr const char* kMultiActivations = "Multi activations are not allowed";
    static constexpr const char* kUncommonActivations = "Your multi activation type is not common : ";
    static constexpr const char* kConsumeTooMany = "Trying to consume more products than owned";
    static constexpr const char* kNoneActivated = "No product is activated in this category : ";

    ShopController() = delete;

    // The buy route's "currency": "premium", "soft" or "coins".
    static std::string CurrencyParameter(CURRENCY currency);

    static platform::Promise<ShopCataloguePtr> Init();
    static platform::Promise<ShopCataloguePtr> SyncCatalogue() { return ShopSDK::GetCatalogue(false, true, false); }
    static platform::Promise<ShopCataloguePtr> GetCatalogue(bool forceReset = false) {
        return ShopSDK::GetCatalogue(false, forceReset, false);
    }
    static platform::Promise<std::vector<ShopCategoryPtr>> GetCategories() { return ShopSDK::GetCategories(false); }
    static platform::Promise<ShopCategoryPtr> GetCategory(const std::string& categoryId) {
        return ShopSDK::GetCategory(categoryId, false);
    }
    static platform::Promise<ShopProductPtr> GetProduct(const std::string& categoryId, const std::string& productId) {
        return ShopSDK::GetProduct(categoryId, productId, false);
    }
    template <class T>
    static platform::Promise<std::shared_ptr<T>> GetProduct(const std::string& categoryId,
                                                            const std::string& productId) {
        return ShopSDK::GetProduct<T>(categoryId, productId, false);
    }
    static platform::Promise<ProductMap> GetMineCategory(const std::string& categoryId);
    static platform::Promise<ProductList> GetProductsByLevelAndCategory(const std::string& categoryId, LEVELS level);
    static platform::Promise<ShopProductPtr> GetRandomShopProductByLevelAndCategory(const std::string& categoryId,
                                                                                    LEVELS level);
    static platform::Promise<ProductList> GetCategoryAllActivated(const std::string& categoryId);
    static platform::Promise<ShopProductPtr> GetCategoryActivated(const std::string& categoryId,
                                                                  const std::string& productId = {});
    static platform::Promise<platform::OrderedMap<std::string, ProductList>> GetAllActivated();
    static platform::Promise<platform::OrderedMap<std::string, ShopProductPtr>> GetActivated();

    static platform::Promise<ShopProductPtr> Buy(const ShopProductPtr& shopProduct, CURRENCY currency,
                                                 int32_t quantity);
    static platform::Promise<ProductList> BuyUnique(const ShopProductPtr& shopProduct, CURRENCY currency,
                                                    int32_t quantity);
    static platform::Promise<ShopProductPtr> ActivateProduct(const ShopProductPtr& shopProduct);
    static platform::Promise<ShopProductPtr> UseProduct(const ShopProductPtr& shopProduct, int32_t quantity);
    static platform::Promise<ShopProductPtr> SetShopProductQuantity(const std::string& categoryId,
                                                                    const std::string& productId, int32_t quantity,
                                                                    CURRENCY compensationCurrency);
    static platform::Promise<ShopProductPtr> SetShopProductQuantity(const ShopProductPtr& shopProduct, int32_t quantity,
                                                                    CURRENCY compensationCurrency);
    static platform::Promise<OfferedProductPtr> UnlockShopProduct(const std::string& categoryId,
                                                                  const std::string& productId, int32_t quantity,
                                                                  CURRENCY compensationCurrency);
    static platform::Promise<ShopProductPtr> AddShopProductQuantity(const ShopProductPtr& shopProduct, int32_t quantity,
                                                                    CURRENCY compensationCurrency);
    static platform::Promise<ShopProductPtr> AddShopProductQuantity(const std::string& categoryId,
                                                                    const std::string& productId, int32_t quantity,
                                                                    CURRENCY compensationCurrency);
    static platform::Promise<ProductList> UnlockMultipleShopProducts(const RefList& listShopProductRefs,
                                                                     CURRENCY compensationCurrency);
    static platform::Promise<ProductList> UnlockMultipleShopProductSequential(
        const ShopCataloguePtr& catalogue, const RefList& listShopProductRefs, CURRENCY compensationCurrency,
        std::shared_ptr<ProductList> shopProducts = nullptr, size_t index = 0);
    // Merges product records (a server reply) into the catalogue. A list that names an unknown category, holds a
    // product twice or a negative quantity is refused whole, and the catalogue stays as it was.
    static platform::Promise<ProductList> UpdateProducts(const ProductList& newProducts);
    // Sets the counts of the application's starting pack, once per player.
    static platform::Promise<ShopCataloguePtr> LoadStartingInventory();
};

}  // namespace Orvane::Services::MetaGame::Shop

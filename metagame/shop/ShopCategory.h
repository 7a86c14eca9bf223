#pragma once
// One category of the catalogue: how its products behave (buyable, consumable, activable, owned more than once) and
// the products themselves, by id in the order they were read. A category is complete once it has been read with its
// products; CompleteLevels tracks, for this run only, which levels have been fetched whole.
//
// A category object comes in two shapes: the stored one (category keys with a "products" array) and the server's (an
// array of products, each carrying the category under "category"). A products array is read into a fresh map that
// replaces the old one only at the end; a repeated product id keeps the first product and warns.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/JSONBasedClass.h"
#include "metagame/shop/ShopProduct.h"
#include "platform/collections/OrderedMap.h"

namespace Orvane::Services::MetaGame::Shop {

class ShopCategory : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using JSONArrayPtr = Libs::JSON::JSONArrayPtr;
    using JSONBasedClassPtr = Libs::JSON::JSONBasedClassPtr;
    using LEVELS = ShopProduct::LEVELS;
    using ProductMap = platform::OrderedMap<std::string, ShopProductPtr>;

    // An extra per-product field of the category's products.
    class Field : public Libs::JSON::JSONBasedClass {
    public:
        // Written "S", "N", "B", "L", "M", "F"; a missing or unknown letter reads as STRING.
        enum class TYPE : int32_t { STRING = 0, NUMBER = 1, BOOLEAN = 2, LIST = 3, MAP = 4, FILE = 5 };

        using JSONBasedClass::Init;
        void Init(const JSONObjectPtr& json) override;
        // "name", then "type".
        JSONObjectPtr ToJSON() const override;

        std::string Name;
        TYPE Type = TYPE::STRING;
    };
    using FieldPtr = std::shared_ptr<Field>;

    ShopCategory() = default;

    using JSONBasedClass::Init;
    void Init(const JSONObjectPtr& json) override { Init(json, false); }
    // isAdmin names the catalogue being read, for the products' look-ups.
    void Init(const JSONObjectPtr& json, bool isAdmin);
    // A server-shaped category: the category object of the first product, with the whole array as its products.
    void InitWithProducts(const JSONArrayPtr& productsArray, bool isAdmin = false);
    // The category keys in their order, absent texts as JSON null.
    JSONObjectPtr ToJSON() const override;
    std::string GetPageIndex(const std::string& pageIndexKey = "") const override;
    bool IsSame(const JSONBasedClassPtr& other) const override;
    bool Update(const JSONBasedClassPtr& other) override { return Update(other, false); }
    // Takes the other's present values and merges in each of its products; nothing is removed.
    bool Update(const JSONBasedClassPtr& other, bool keepUserData);

    // A known id merges into the product held (its result returned); a new one inserts this product object.
    bool AddProduct(const ShopProductPtr& product, bool keepUserData);
    void AddCompletedLevel(LEVELS level);
    bool IsLevelComplete(LEVELS level) const;
    void SetToIncomplete() { IsComplete = false; }

    // Each over the products in map order.
    std::vector<ShopProductPtr> GetActiveProducts() const;
    ProductMap GetOwnedProducts() const;
    ProductMap ExtractLevel(LEVELS level) const;
    ProductMap ExtractTag(const std::string& tag) const;
    // Tags in first-seen order; a product is listed under each of its tags.
    platform::OrderedMap<std::string, ProductMap> GroupByTag() const;
    std::vector<ShopProductPtr> GetOrderedProducts() const;

    std::optional<std::string> CategoryId;
    std::optional<std::string> IconURL;
    std::optional<std::string> NameLocale;
    std::optional<std::string> Name;
    ProductMap Products;
    bool IsComplete = false;
    // In memory only.
    std::vector<LEVELS> CompleteLevels;
    std::vector<FieldPtr> Fields;
    bool HasAssets = false;
    bool Buyable = false;
    bool Consommable = false;
    bool Activable = false;
    // How many products of the category may be active at once.
    int32_t MultiActivations = 0;
    bool MultiOwnership = false;
    bool Stacked = false;
    bool IsCustomizable = false;
    bool InChest = false;

private:
    void ReadKeys(const Libs::JSON::JSONObject& json);
    void ReadProducts(const JSONArrayPtr& products, bool isAdmin);
    ShopProductPtr MakeProduct() const;
    std::string Id() const { return CategoryId.value_or(""); }
};

using ShopCategoryPtr = std::shared_ptr<ShopCategory>;

}  // namespace Orvane::Services::MetaGame::Shop

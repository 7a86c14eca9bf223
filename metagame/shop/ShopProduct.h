#pragma once
// One product of the shop's catalogue: what it is (ids, level, names, prices, assets, tags, the extra fields its
// category defines) and the player's data inside the catalogue (Quantity owned, Activated). Products are owned by
// their category and link back to it weakly.
//
// Products sort by category id, then level name (as text, so GOLD before SILVER), then the numeric Order, then
// product id; the text CategoryLevelOrderProductId is kept as an identifier, not as the sort key, since order 100000
// ("10") would sort before order 20000 ("2") as text.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/json/JSONBasedClass.h"
#include "metagame/shop/AchievementsCatalogue.h"
#include "metagame/shop/CatalogueJSON.h"
#include "metagame/shop/OfferedProduct.h"
#include "metagame/shop/ShopProductAsset.h"
#include "metagame/shop/ShopProductPrices.h"
#include "metagame/shop/ShopProductRef.h"
#include "platform/async/Promise.h"
#include "platform/collections/OrderedMap.h"

namespace Orvane::Services::MetaGame::Shop {

class ShopCategory;
class ShopProduct;
using ShopProductPtr = std::shared_ptr<ShopProduct>;

class ShopProduct : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using JSONBasedClassPtr = Libs::JSON::JSONBasedClassPtr;
    using AssetMap = platform::OrderedMap<std::string, std::shared_ptr<ShopProductAsset>>;

    // Stored as a 32-bit integer; values outside the list are kept as they are.
    enum class LEVELS : int32_t { SILVER = 0, GOLD = 1, EPIC = 2, LEGENDARY = 3 };

    static constexpr const char* kNoAchievement = "This shop product is not linked to any achievement";

    ShopProduct() = default;

    using JSONBasedClass::Init;
    void Init(const JSONObjectPtr& json) override { Init(json, nullptr, false); }
    void Init(const JSONObjectPtr& json, ShopCategory* category) { Init(json, category, false); }
    // Reads the product keys; the category's fields are then read from the product's top level. Without a category
    // the catalogue service of that kind (isAdmin: the back office's) is asked for it.
    virtual void Init(const JSONObjectPtr& json, ShopCategory* category, bool isAdmin);
    JSONObjectPtr ToJSON() const override;
    // CategoryLevelProductId.
    std::string GetPageIndex(const std::string& pageIndexKey = "") const override;
    bool IsSame(const JSONBasedClassPtr& other) const override;
    bool Update(const JSONBasedClassPtr& other) override { return Update(other, false); }
    // Takes every field of the other product; with keepUserData, Quantity and Activated stay.
    virtual bool Update(const JSONBasedClassPtr& other, bool keepUserData);

    // A new product of the same kind read from this one's JSON, in the same category.
    Libs::JSON::JSONNodePtr Clone() const override;
    ShopProductPtr CloneProduct() const;
    // Negative, 0 or positive, by the sort described above.
    virtual int CompareTo(const ShopProduct& other) const;
    bool operator<(const ShopProduct& other) const { return CompareTo(other) < 0; }

    bool IsOwned() const { return Quantity > 0; }
    std::string CategoryProductId() const;
    std::string CategoryLevelProductId() const;
    std::string CategoryLevelOrderProductId() const;
    // The level's member name, or its number for a value outside the list.
    static std::string LevelName(LEVELS level);
    // Order x 0.0001 as the shortest single-precision text: 25 gives "0.0025", 10000 gives "1".
    static std::string OrderText(int32_t order);

    // The owning category: the link, else the catalogue service's (built from fallbackJSON when it lacks it).
    platform::Promise<std::shared_ptr<ShopCategory>> GetCategory(JSONObjectPtr fallbackJSON = nullptr,
                                                                 bool isAdmin = false);
    int32_t GetPrice(CURRENCY currency) const { return Prices.GetPrice(currency); }
    const ShopProductPrices& GetPrices() const { return Prices; }
    bool AddAsset(const std::string& key, std::shared_ptr<ShopProductAsset> asset);
    bool RemoveAsset(const std::string& key);
    std::shared_ptr<ShopProductAsset> GetAsset(const std::string& key) const;
    ShopProductRefPtr GetProductRef() const;

    // Ownership. Every change is checked in 64 bits: no count goes below 0 or beyond 2147483647. A refused
    // duplicate of a single-ownership product is not an error; it is paid in compensationCurrency instead (NONE:
    // nothing is given).
    static constexpr const char* kBelowZero = "Quantity value can not be less than 0";
    static constexpr const char* kBeyondLimit = "Quantity value can not be more than 2147483647";
    // The compensation for one refused unit: 10, 50, 300 or 1000 by level, 0 outside the four levels.
    static int32_t CompensationValue(LEVELS level);
    virtual platform::Promise<bool> CheckAuthorizedToAddQuantity(int32_t quantity);
    platform::Promise<OfferedProductPtr> TryAddQuantity(int32_t quantity, CURRENCY compensationCurrency);
    platform::Promise<OfferedProductPtr> TrySetQuantity(int32_t quantity, CURRENCY compensationCurrency);
    platform::Promise<int32_t> AddQuantity(int32_t quantity, CURRENCY compensationCurrency);
    platform::Promise<int32_t> SetQuantity(int32_t quantity, CURRENCY compensationCurrency);
    platform::Promise<Money::TransactionPtr> OfferCompensation(int32_t quantity, CURRENCY currency);
    // The thresholds of this product's achievements whose prize is this product, in the order of the ids and of the
    // thresholds.
    platform::Promise<std::vector<std::shared_ptr<AchievementPrizeThreshold>>> GetAchievementThresholds(
        bool isAdmin) const;
    platform::Promise<std::shared_ptr<AchievementPrizeThreshold>> GetAchievementThreshold(bool isAdmin) const;

    std::string CategoryId;
    std::string ProductId;
    // Not owned and not written.
    std::weak_ptr<ShopCategory> Category;
    LEVELS Level = LEVELS::SILVER;
    std::string IconURL;
    std::string NameLocale;
    std::string Name;
    ShopProductPrices Prices;
    int32_t Promotion = 0;
    AssetMap Assets;
    std::vector<std::string> AchievementIds;
    // Field name to value, for the fields the category defines; written at the product's top level.
    JSONObjectPtr CategoryFields = Libs::JSON::JSONObject::Make();
    JSONObjectPtr CustomData = Libs::JSON::JSONObject::Make();
    bool NotBuyable = false;
    bool NotInChest = false;
    // A product made without JSON is released; one read without "released" is not.
    bool Released = true;
    int32_t Order = 0;
    std::vector<std::string> Tags;
    // The player's data.
    int32_t Quantity = 0;
    bool Activated = false;

protected:
    // A new empty product of this one's kind.
    virtual ShopProductPtr MakeEmpty() const { return std::make_shared<ShopProduct>(); }
    // The product keys, in their written order, into json.
    void WriteInto(Libs::JSON::JSONObject& json) const;
    void ReadCategoryFields(const Libs::JSON::JSONObject& json, const ShopCategory& category);
    ReadPlace Place() const { return {CategoryId, ProductId}; }

private:
    std::shared_ptr<ShopProduct> Self();
    // Whether a count of total may be held now: below 2 always, else as the category (the one fetched, or the
    // link) allows.
    bool MayHold(int64_t total, bool fetchedAnswer) const;
};

}  // namespace Orvane::Services::MetaGame::Shop

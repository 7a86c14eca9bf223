/*
 * Reads a catalogue product from JSON, writes it back, and changes the owned count under its
 * category's ownership rule. Init links the product to a category given directly or fetched from
 * the catalogue service, and the category decides which extra top-level keys go into
 * CategoryFields. WriteInto puts the same data back, which is what Clone relies on. Quantity
 * changes run as promise chains: the new total is range-checked, the category is consulted, then
 * either Quantity is stored or OfferCompensation pays through MoneyController. These chains need
 * the product to be held by a shared_ptr, and they read Quantity again after each wait.
 */
#include "metagame/shop/ShopProduct.h"

#include <fmt/format.h>

#include <limits>

#include "core/log/ZorbelLog.h"
#include "metagame/shop/MoneyController.h"
#include "metagame/shop/ShopCatalogueService.h"
#include "metagame/shop/ShopCategory.h"
#include "platform/reflect/EnumNames.h"

namespace Orvane::Services::MetaGame::Shop {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONNode;
using Libs::JSON::JSONNodePtr;
using Libs::JSON::JSONNull;
using Libs::JSON::JSONObject;

namespace {

// Indexed by the numeric value of LEVELS, as is the table below. Both lookups test against a
// literal 4, so a new level needs an entry in each table and a change to both bounds.
constexpr const char* kLevelNames[] = {"SILVER", "GOLD", "EPIC", "LEGENDARY"};
constexpr int32_t kCompensationValues[] = {10, 50, 300, 1000};
// Held as 64 bits so that sums and products are compared before they are narrowed to the 32-bit
// fields. It bounds both owned counts and compensation amounts.
constexpr int64_t kCountLimit = std::numeric_limits<int32_t>::max();

// The refusal of a count that no product may hold, or nothing.
std::exception_ptr CountError(int64_t total) {
    // Both ends are allowed: 0 and 2147483647 give no error, while -1 and 2147483648 do. The total
    // must be computed in 64 bits by the caller, or it would have overflowed before getting here.
    if (total < 0) return platform::MakeError(ShopProduct::kBelowZero);
    if (total > kCountLimit) return platform::MakeError(ShopProduct::kBeyondLimit);
    return nullptr;
}

// The elements' texts when the member is an array; nothing otherwise, so the list stays as it is.
void ReadTexts(const JSONObject& json, std::string_view key, std::vector<std::string>& into) {
    const JSONNodePtr node = json.GetNode(key);
    if (!node || !node->IsArray()) return;
    into.clear();
    for (const auto& element : node->Children()) into.push_back(element->Stringified());
}

JSONNodePtr TextArray(const std::vector<std::string>& texts) {
    auto array = JSONArray::Make();
    for (const auto& text : texts) array->Add(std::string_view(text));
    return array;
}

// A null object becomes an empty one, so the fields filled from here can be used without a null
// test.
Libs::JSON::JSONObjectPtr CloneObject(const Libs::JSON::JSONObjectPtr& object) {
    return object ? object->Clone()->AsObject() : JSONObject::Make();
}

}  // namespace

std::string ShopProduct::LevelName(LEVELS level) {
    const auto index = static_cast<int32_t>(level);
    // Level 1 gives "GOLD"; a stored 7 matches no name and gives "7", so products of unlisted
    // levels still get distinct identifiers.
    if (index >= 0 && index < 4) return kLevelNames[index];
    return std::to_string(index);
}

std::string ShopProduct::OrderText(int32_t order) {
    return fmt::format("{}", static_cast<float>(order) * 0.0001f);
}

std::string ShopProduct::CategoryProductId() const {
    return CategoryId + "_" + ProductId;
}

std::string ShopProduct::CategoryLevelProductId() const {
    return CategoryId + "_" + LevelName(Level) + "_" + ProductId;
}

// With category "hats", level GOLD, order 25 and product "cap" this gives "hats_GOLD_0.0025_cap".
std::string ShopProduct::CategoryLevelOrderProductId() const {
    return CategoryId + "_" + LevelName(Level) + "_" + OrderText(Order) + "_" + ProductId;
}

// The requested key is ignored; the same index is given for every key.
std::string ShopProduct::GetPageIndex(const std::string&) const {
    return CategoryLevelProductId();
}

void ShopProduct::Init(const JSONObjectPtr& json, ShopCategory* category, bool isAdmin) {
    // The link can be taken only if a shared_ptr owns the category; otherwise it ends up empty and
    // the raw pointer serves further down. Without a category argument an earlier link is kept and
    // used again.
    if (category) Category = std::dynamic_pointer_cast<ShopCategory>(category->weak_from_this().lock());
    if (!json) return;
    CategoryId = CatalogueJSON::Text(*json, "category_id");
    ProductId = CatalogueJSON::Text(*json, "product_id");
    // Taken after both ids are read, because Place copies them: built earlier, it would carry the
    // previous ids into the messages about this JSON.
    const ReadPlace place = Place();
    Level = static_cast<LEVELS>(CatalogueJSON::Int(*json, "level", place));
    Promotion = CatalogueJSON::Int(*json, "promotion", place);
    IconURL = CatalogueJSON::Text(*json, "icon_url");
    NameLocale = CatalogueJSON::Text(*json, "name_locale");
    Name = CatalogueJSON::Text(*json, "name");
    // Assets start afresh on each read, unlike Tags and AchievementIds, which keep their old
    // contents when their member is not an array.
    Assets.clear();
    if (const JSONObjectPtr assets = (*json)["assets"].AsObject()) {
        for (const auto& [key, node] : assets->Members()) {
            // One malformed asset costs only itself: it is logged under its key and the rest of
            // the product is still read.
            if (!node->IsObject()) {
                CatalogueJSON::Warn(place.Describe("assets." + key) + ": not an object, left out");
                continue;
            }
            auto asset = std::make_shared<ShopProductAsset>();
            asset->AssetId = key;
            asset->Init(node->AsObject(), place);
            Assets.insert_or_assign(key, std::move(asset));
        }
    }
    // Replaced by a new object first, so prices from an earlier read cannot remain. A missing or
    // non-object "prices" is read as an empty object.
    Prices = ShopProductPrices();
    Prices.Init((*json)["prices"].AsObject() ? (*json)["prices"].AsObject() : JSONObject::Make(), place);
    Quantity = CatalogueJSON::Int(*json, "quantity", place);
    Activated = CatalogueJSON::Flag(*json, "activated");
    NotBuyable = CatalogueJSON::Flag(*json, "notBuyable");
    NotInChest = CatalogueJSON::Flag(*json, "notInChest");
    Released = CatalogueJSON::Flag(*json, "released");
    Order = CatalogueJSON::Int(*json, "order", place);
    ReadTexts(*json, "tags", Tags);
    CustomData = CloneObject((*json)["custom"].AsObject());
    ReadTexts(*json, "achievement_ids", AchievementIds);

    // From here on only the category's own fields are left. A linked or given category lets them
    // be read at once; otherwise they arrive when the promise below is resolved, and until then
    // CategoryFields keeps its earlier value.
    if (auto owner = Category.lock()) return ReadCategoryFields(*json, *owner);
    if (category) return ReadCategoryFields(*json, *category);
    // Asked of the catalogue of the kind being read, never of another one.
    auto self = std::dynamic_pointer_cast<ShopProduct>(weak_from_this().lock());
    // A product not owned by a shared_ptr cannot be reached later through a weak pointer, so its
    // category is not requested.
    if (!self) return;
    std::weak_ptr<ShopProduct> weak = self;
    // The callback holds the JSON strongly and the product weakly: the data is still there when
    // the answer comes, but this callback does not prolong the product's life. GetCategory has
    // already stored the link by then.
    GetCategory((*json)["category"].AsObject(), isAdmin).Then([weak, json](const std::shared_ptr<ShopCategory>& found) {
        auto product = weak.lock();
        if (product && found) product->ReadCategoryFields(*json, *found);
    });
}

void ShopProduct::ReadCategoryFields(const JSONObject& json, const ShopCategory& category) {
    auto fields = JSONObject::Make();
    for (const auto& field : category.Fields) {
        if (!field) continue;
        // A field the category defines but the JSON lacks is stored as an explicit null, so
        // CategoryFields has an entry for each named field. WriteInto leaves such nulls out, and
        // an absent key stays absent after a round trip.
        const JSONNodePtr value = json.GetNode(field->Name);
        fields->Set(field->Name, value ? value->Clone() : std::make_shared<JSONNull>());
    }
    // The new object is assigned only once complete, replacing the old fields as a whole; names
    // the category no longer defines disappear.
    CategoryFields = fields;
}

void ShopProduct::WriteInto(JSONObject& json) const {
    json.Set("category_id", FromObject(CategoryId));
    json.Set("product_id", FromObject(ProductId));
    json.Set("level", FromObject(static_cast<int32_t>(Level)));
    json.Set("promotion", FromObject(Promotion));
    json.Set("icon_url", FromObject(IconURL));
    json.Set("name_locale", FromObject(NameLocale));
    json.Set("name", FromObject(Name));
    auto assets = JSONObject::Make();
    for (const auto& [key, asset] : Assets)
        if (asset) assets->Set(key, asset->ToJSON());
    json.Set("assets", assets);
    json.Set("prices", Prices.ToJSON());
    json.Set("quantity", FromObject(Quantity));
    json.Set("activated", FromObject(Activated));
    json.Set("notBuyable", FromObject(NotBuyable));
    json.Set("notInChest", FromObject(NotInChest));
    json.Set("released", FromObject(Released));
    json.Set("order", FromObject(Order));
    json.Set("tags", TextArray(Tags));
    json.Set("custom", CloneObject(CustomData));
    // The product id is written a second time under this key. Init takes the id from "product_id"
    // alone, so a change to "sku" in the JSON has no effect on reading.
    json.Set("sku", FromObject(ProductId));
    json.Set("achievement_ids", TextArray(AchievementIds));
    if (!CategoryFields) return;
    for (const auto& [key, value] : CategoryFields->Members())
        if (value && !value->IsNull() && !value->IsNone()) json.Set(key, value->Clone());
}

ShopProduct::JSONObjectPtr ShopProduct::ToJSON() const {
    auto json = JSONObject::Make();
    WriteInto(*json);
    return json;
}

// Identity is the pair of ids; level, prices or quantity may differ. A null pointer or an object
// of another type gives false.
bool ShopProduct::IsSame(const JSONBasedClassPtr& other) const {
    auto product = std::dynamic_pointer_cast<ShopProduct>(other);
    return product && product->ProductId == ProductId && product->CategoryId == CategoryId;
}

bool ShopProduct::Update(const JSONBasedClassPtr& other, bool keepUserData) {
    auto product = std::dynamic_pointer_cast<ShopProduct>(other);
    // Nothing has been changed yet at this point, so a false result means the product is as it
    // was.
    if (!product) return false;
    // Needed before the copying: Assets.clear() below would also empty the source if both were the
    // same object.
    if (product.get() == this) return true;
    CategoryId = product->CategoryId;
    ProductId = product->ProductId;
    Level = product->Level;
    Promotion = product->Promotion;
    IconURL = product->IconURL;
    NameLocale = product->NameLocale;
    Name = product->Name;
    // Each asset is copied into a new object, so a later edit to one product's asset does not show
    // in the other. Null entries are dropped.
    Assets.clear();
    for (const auto& [key, asset] : product->Assets)
        if (asset) Assets.insert_or_assign(key, std::make_shared<ShopProductAsset>(*asset));
    Prices.Prices = product->Prices.Prices;
    // Quantity and Activated belong to the player, so a refresh from the catalogue passes
    // keepUserData to avoid overwriting them.
    if (!keepUserData) {
        Quantity = product->Quantity;
        Activated = product->Activated;
    }
    NotBuyable = product->NotBuyable;
    NotInChest = product->NotInChest;
    Released = product->Released;
    Order = product->Order;
    Tags = product->Tags;
    CategoryFields = CloneObject(product->CategoryFields);
    CustomData = CloneObject(product->CustomData);
    return true;
}

JSONNodePtr ShopProduct::Clone() const {
    // MakeEmpty is virtual, so a derived class that overrides it gets a copy of its own kind,
    // filled by its own Init.
    ShopProductPtr copy = MakeEmpty();
    auto owner = Category.lock();
    copy->Init(ToJSON(), owner.get());
    // Without a category Init has to ask the catalogue service, whose answer may come later or
    // fail. Copying the fields here gives the clone its values straight away.
    if (!owner) copy->CategoryFields = CloneObject(CategoryFields);
    return copy;
}

ShopProductPtr ShopProduct::CloneProduct() const {
    // The static cast holds only while Clone returns a ShopProduct; an override returning another
    // node type would break it.
    return std::static_pointer_cast<ShopProduct>(Clone());
}

int ShopProduct::CompareTo(const ShopProduct& other) const {
    if (int c = CategoryId.compare(other.CategoryId)) return c;
    // Level names are compared, not numbers. An unlisted level such as 7 compares as "7" and so
    // sorts before "EPIC", since digits precede letters.
    if (int c = LevelName(Level).compare(LevelName(other.Level))) return c;
    // Compared rather than subtracted, because the difference of two distant 32-bit orders could
    // overflow and flip the sign.
    if (Order != other.Order) return Order < other.Order ? -1 : 1;
    return ProductId.compare(other.ProductId);
}

platform::Promise<std::shared_ptr<ShopCategory>> ShopProduct::GetCategory(JSONObjectPtr fallbackJSON, bool isAdmin) {
    using Result = platform::Promise<std::shared_ptr<ShopCategory>>;
    // A live link answers without the service, and isAdmin and fallbackJSON are then not used.
    if (auto owner = Category.lock()) return Result::Resolved(owner);
    auto service = ShopCatalogueService::Registered();
    if (!service) return Result::Rejected(platform::MakeError(ShopCatalogueService::kMissing));
    // May be null when no shared_ptr owns the product; the category is still returned to the
    // caller, but the link is not stored.
    auto self = std::dynamic_pointer_cast<ShopProduct>(weak_from_this().lock());
    std::weak_ptr<ShopProduct> weak = self;
    return service->GetCategory(CategoryId, isAdmin, std::move(fallbackJSON), self)
        .Then([weak](const std::shared_ptr<ShopCategory>& found) {
            // Storing the link lets later calls skip the service and lets MayHold read the
            // category directly. The category is passed on even when null, so callers have to test
            // it.
            if (auto product = weak.lock(); product && found) product->Category = found;
            return found;
        });
}

bool ShopProduct::AddAsset(const std::string& key, std::shared_ptr<ShopProductAsset> asset) {
    // An existing asset is never replaced: the caller gets false and has to remove the old one
    // first.
    if (Assets.contains(key)) return false;
    Assets.insert_or_assign(key, std::move(asset));
    return true;
}

bool ShopProduct::RemoveAsset(const std::string& key) {
    return Assets.erase(key) > 0;
}

std::shared_ptr<ShopProductAsset> ShopProduct::GetAsset(const std::string& key) const {
    auto found = Assets.find(key);
    return found == Assets.end() ? nullptr : found->second;
}

// A snapshot: later changes to the product do not reach it. The quantity methods overwrite its
// Quantity with the requested amount.
ShopProductRefPtr ShopProduct::GetProductRef() const {
    auto reference = std::make_shared<ShopProductRef>();
    reference->CategoryId = CategoryId;
    reference->ProductId = ProductId;
    reference->Quantity = Quantity;
    return reference;
}

platform::Promise<std::vector<std::shared_ptr<AchievementPrizeThreshold>>> ShopProduct::GetAchievementThresholds(
    bool isAdmin) const {
    using List = std::vector<std::shared_ptr<AchievementPrizeThreshold>>;
    auto catalogue = AchievementsCatalogue::Registered();
    if (!catalogue) return platform::Promise<List>::Rejected(platform::MakeError(AchievementsCatalogue::kMissing));
    // The ids are captured by value, so the search does not depend on the product still existing
    // when the achievements arrive.
    return catalogue->GetAll(isAdmin).Then([ids = AchievementIds, categoryId = CategoryId, productId = ProductId](
                                               const std::vector<std::shared_ptr<AchievementPrizes>>& achievements) {
        List thresholds;
        for (const auto& id : ids) {
            for (const auto& achievement : achievements) {
                // Ids drive the outer loop, which sets the result's order. Only the first
                // achievement with a given id is examined, and an id without an achievement adds
                // nothing.
                if (!achievement || achievement->GetAchievementId() != id) continue;
                for (const auto& threshold : achievement->GetPrizeThresholds()) {
                    auto prize = threshold ? threshold->GetPrizeProduct() : nullptr;
                    // An achievement may award other products too, so both ids of the prize must
                    // match.
                    if (prize && prize->CategoryId == categoryId && prize->ProductId == productId)
                        thresholds.push_back(threshold);
                }
                break;
            }
        }
        return thresholds;
    });
}

platform::Promise<std::shared_ptr<AchievementPrizeThreshold>> ShopProduct::GetAchievementThreshold(bool isAdmin) const {
    return GetAchievementThresholds(isAdmin).Then(
        [](const std::vector<std::shared_ptr<AchievementPrizeThreshold>>& thresholds) {
            // Having no threshold is an error here, while GetAchievementThresholds reports it as
            // an empty list.
            if (thresholds.empty()) throw std::runtime_error(kNoAchievement);
            return thresholds.front();
        });
}

int32_t ShopProduct::CompensationValue(LEVELS level) {
    const auto index = static_cast<int32_t>(level);
    return index >= 0 && index < 4 ? kCompensationValues[index] : 0;
}

// Continuations capture this pointer to keep the product alive until the promise settles. The
// exception is thrown straight to the caller, not delivered through a promise.
std::shared_ptr<ShopProduct> ShopProduct::Self() {
    auto self = std::dynamic_pointer_cast<ShopProduct>(weak_from_this().lock());
    if (!self) throw std::logic_error("A product changes its quantity only while shared");
    return self;
}

// The linked category is preferred because it gives the current rule; fetchedAnswer counts only
// when the link has expired or was never set.
bool ShopProduct::MayHold(int64_t total, bool fetchedAnswer) const {
    if (total < 2) return true;
    if (auto category = Category.lock()) return category->MultiOwnership;
    return fetchedAnswer;
}

platform::Promise<bool> ShopProduct::CheckAuthorizedToAddQuantity(int32_t quantity) {
    const int64_t total = int64_t{Quantity} + quantity;
    if (auto error = CountError(total)) return platform::Promise<bool>::Rejected(error);
    // Zero or one unit is allowed under either ownership rule, so no category is fetched. Owning 1
    // and adding 1 makes 2, which does need the category.
    if (total < 2) return platform::Promise<bool>::Resolved(true);
    // A refusal is the answer false, not a rejected promise; rejection is kept for counts out of
    // range and for a failed fetch. A null category counts as a refusal.
    return GetCategory().Then(
        [](const std::shared_ptr<ShopCategory>& category) { return category != nullptr && category->MultiOwnership; });
}

platform::Promise<OfferedProductPtr> ShopProduct::TryAddQuantity(int32_t quantity, CURRENCY compensationCurrency) {
    using Result = platform::Promise<OfferedProductPtr>;
    if (auto error = CountError(int64_t{Quantity} + quantity)) return Result::Rejected(error);
    auto self = Self();
    return CheckAuthorizedToAddQuantity(quantity).Then([self, quantity, compensationCurrency](bool allowed) -> Result {
        // Checked again against the count as it is now: another grant may have landed while the category was
        // fetched, and a second single-ownership unit must not slip through.
        const int64_t total = int64_t{self->Quantity} + quantity;
        if (auto error = CountError(total)) return Result::Rejected(error);
        auto reference = self->GetProductRef();
        // The offer reports the units requested in this call, not the total held.
        reference->Quantity = quantity;
        if (self->MayHold(total, allowed)) {
            self->Quantity = static_cast<int32_t>(total);
            return Result::Resolved(std::make_shared<OfferedProduct>(*reference, nullptr));
        }
        if (compensationCurrency == CURRENCY::NONE)
            return Result::Resolved(std::make_shared<OfferedProduct>(*reference, nullptr));
        // Quantity is left alone on this path. Owning 1 of a single-ownership SILVER product and
        // adding 1 keeps the count at 1 and pays 10.
        return self->OfferCompensation(quantity, compensationCurrency)
            .Then([reference](const Money::TransactionPtr& transaction) {
                return std::make_shared<OfferedProduct>(*reference, transaction);
            });
    });
}

platform::Promise<OfferedProductPtr> ShopProduct::TrySetQuantity(int32_t quantity, CURRENCY compensationCurrency) {
    using Result = platform::Promise<OfferedProductPtr>;
    if (quantity < 0) return Result::Rejected(platform::MakeError(kBelowZero));
    auto self = Self();
    // The check expects a difference, so the target is turned into one: owning 3 and asking for 5
    // passes 2, which the check adds back to 5.
    return CheckAuthorizedToAddQuantity(static_cast<int32_t>(int64_t{quantity} - Quantity))
        .Then([self](bool allowed) {
            // The next step needs both the answer and the category itself, so they travel as a
            // pair. The category is requested for any target, including 0 and 1.
            return self->GetCategory().Then([allowed](const std::shared_ptr<ShopCategory>& category) {
                return std::pair{allowed, category};
            });
        })
        .Then([self, quantity,
               compensationCurrency](const std::pair<bool, std::shared_ptr<ShopCategory>>& found) -> Result {
            const auto& [allowed, category] = found;
            const bool multiOwnership = category && category->MultiOwnership;
            auto reference = self->GetProductRef();
            reference->Quantity = quantity;
            // Measured against the count at this moment, after the waits. Owning 1 of a
            // single-ownership EPIC product and asking for 3 leaves 2 units to pay, so 600, and
            // Quantity stays 1.
            const int64_t beyondOwned = int64_t{quantity} - self->Quantity;
            // A count lowered below what is held is never paid for: a negative compensation would take money.
            if (!self->MayHold(quantity, allowed) && compensationCurrency != CURRENCY::NONE && beyondOwned > 0) {
                return self->OfferCompensation(static_cast<int32_t>(beyondOwned), compensationCurrency)
                    .Then([reference](const Money::TransactionPtr& transaction) {
                        return std::make_shared<OfferedProduct>(*reference, transaction);
                    });
            }
            // Reached also when the count may not be held but nothing is paid. Without multiple
            // ownership a target of 3 is then stored as 1.
            self->Quantity = quantity > 1 && !multiOwnership ? 1 : quantity;
            return Result::Resolved(std::make_shared<OfferedProduct>(*reference, nullptr));
        });
}

platform::Promise<int32_t> ShopProduct::AddQuantity(int32_t quantity, CURRENCY compensationCurrency) {
    auto self = Self();
    return TryAddQuantity(quantity, compensationCurrency).Then([self](const OfferedProductPtr&) {
        // The count held once the attempt is settled, whether the units were granted or
        // compensated; the offer itself is dropped.
        return self->Quantity;
    });
}

platform::Promise<int32_t> ShopProduct::SetQuantity(int32_t quantity, CURRENCY compensationCurrency) {
    auto self = Self();
    return TrySetQuantity(quantity, compensationCurrency).Then([self](const OfferedProductPtr&) {
        // May differ from the requested count: it is the stored value after any cap or
        // compensation.
        return self->Quantity;
    });
}

platform::Promise<Money::TransactionPtr> ShopProduct::OfferCompensation(int32_t quantity, CURRENCY currency) {
    using Result = platform::Promise<Money::TransactionPtr>;
    using Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model::CURRENCY_METHODS;
    // Multiplied in 64 bits so the limit test sees the true amount. At 1000 a unit, 2147483 units
    // pass and 2147484 are refused before any money is earned.
    const int64_t compensation = int64_t{quantity} * CompensationValue(Level);
    if (compensation > kCountLimit) {
        return Result::Rejected(platform::MakeError("The compensation for shopProduct : " + Name + " is beyond " +
                                                    std::to_string(kCountLimit)));
    }
    // Copied for the callback, which holds no pointer to the product.
    const std::string name = Name;
    return Money::MoneyController::Earn(currency, compensation, Money::TransactionSource::NONE)
        .Then([compensation, currency, name](const Money::WalletView&) {
            UI::Console::ZorbelLog::Log(UI::Console::LogSource::Shop,
                                        "Offer financial compensation of " + std::to_string(compensation) + " " +
                                            CURRENCY_METHODS::GetName(currency) + " for shopProduct : " + name);
            // Built only after Earn succeeds. The limit test above keeps the amount from exceeding
            // what the 32-bit field can take.
            return std::make_shared<Money::Transaction>(currency, static_cast<int32_t>(compensation),
                                                        Money::TransactionSource::NONE);
        });
}

}  // namespace Orvane::Services::MetaGame::Shop

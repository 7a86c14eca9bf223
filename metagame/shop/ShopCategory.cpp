/*
 * Reads one shop category from either JSON shape, writes it back, merges another into it and
 * answers queries over its products. Both ways of reading run ReadKeys before ReadProducts,
 * because the category id decides which product class MakeProduct creates and appears in the
 * warnings. Reading replaces the product map, while Update and AddProduct merge into it. The
 * queries return new containers that point at the same product objects, so changing a product
 * found that way changes it in the category.
 */
#include "metagame/shop/ShopCategory.h"

#include <algorithm>

#include "core/json/JSONExtensions.h"
#include "core/log/ZorbelLog.h"
#include "metagame/shop/ChestProductKind.h"
#include "metagame/shop/ShopProductPack.h"
#include "metagame/shop/ShopProductRef.h"

namespace Orvane::Services::MetaGame::Shop {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONNode;
using Libs::JSON::JSONNodePtr;
using Libs::JSON::JSONObject;
using UI::Console::LogSource;
using UI::Console::ZorbelLog;

namespace {

// Indexed by the numeric value of Field::TYPE, so the order must match the enum; the bound 6 in
// Init and ToJSON must follow the length.
constexpr const char* kTypeLetters[] = {"S", "N", "B", "L", "M", "F"};

}  // namespace

// ---- Field ----

void ShopCategory::Field::Init(const JSONObjectPtr& json) {
    if (!json) return;
    Name = CatalogueJSON::Text(*json, "name");
    // The default is set first because an unknown letter matches nothing in the loop. "B" is found
    // at index 2 and becomes BOOLEAN; "X" leaves STRING.
    Type = TYPE::STRING;
    const std::string letter = (*json)["type"].Value();
    for (int32_t i = 0; i < 6; ++i)
        if (letter == kTypeLetters[i]) Type = static_cast<TYPE>(i);
}

ShopCategory::JSONObjectPtr ShopCategory::Field::ToJSON() const {
    auto json = JSONObject::Make();
    json->Set("name", FromObject(Name));
    const auto index = static_cast<int32_t>(Type);
    // The range check keeps a TYPE cast from some other number from indexing past the table; it is
    // written as "S".
    json->Set("type", FromObject(index >= 0 && index < 6 ? kTypeLetters[index] : "S"));
    return json;
}

// ---- Reading ----

void ShopCategory::Init(const JSONObjectPtr& json, bool isAdmin) {
    if (!json) return;
    const JSONNode& products = (*json)["products"];
    const bool hasId = !(*json)["category_id"].IsNone() && !(*json)["category_id"].IsNull();
    // Without a category id, a products value marks the server shape, where the category sits
    // inside the first product. With an id, or with neither key, reading goes on below as the
    // stored shape.
    if (!hasId && !products.IsNone() && !products.IsNull()) {
        if (products.IsArray()) return InitWithProducts(products.AsArray(), isAdmin);
        CatalogueJSON::Warn(ReadPlace{Id(), {}}.Describe("products") + ": not an array, the category is unchanged");
        return;
    }
    // Must come before the products are read: MakeProduct and the warnings take the id from
    // CategoryId, which this sets.
    ReadKeys(*json);
    // Only a starting value: a missing or array "products" overrides it with true below, while
    // null or a value of another type lets the stored flag stand.
    IsComplete = CatalogueJSON::Flag(*json, "is_complete");
    // Missing and null both empty the map but differ in completeness. {"category_id": "hats",
    // "is_complete": false} ends complete with no products; adding "products": null leaves it
    // incomplete.
    if (products.IsNone()) {
        Products.clear();
        IsComplete = true;
    } else if (products.IsNull()) {
        Products.clear();
    } else if (products.IsArray()) {
        ReadProducts(products.AsArray(), isAdmin);
        IsComplete = true;
    } else {
        // The category keys have already been replaced at this point; only the product map keeps
        // its earlier content.
        CatalogueJSON::Warn(ReadPlace{Id(), {}}.Describe("products") + ": not an array, the products are unchanged");
    }
}

void ShopCategory::InitWithProducts(const JSONArrayPtr& productsArray, bool isAdmin) {
    // With no first product there is no category to read, so a null or empty array leaves the
    // category untouched, IsComplete included.
    if (!productsArray || productsArray->Count() == 0) return;
    const JSONNodePtr first = productsArray->GetNode(0);
    // Only the first element supplies the category keys; "category" objects in later elements
    // aren't consulted here.
    const JSONObjectPtr category = first && first->IsObject() ? (*first)["category"].AsObject() : nullptr;
    if (!category) {
        ZorbelLog::Log(LogSource::Shop, "Failed to parse the category json");
        return;
    }
    // A copy, so that the product's own object is left as it came.
    const JSONObjectPtr copy = JSONNode::Parse(category->ToString())->AsObject();
    ReadKeys(*copy);
    ReadProducts(productsArray, isAdmin);
    // Set only once both reads are through; the early returns above leave the earlier flag in
    // place.
    IsComplete = true;
}

// Overwrites rather than merges: values held from an earlier read don't survive, unlike in Update,
// which keeps texts the other side lacks.
void ShopCategory::ReadKeys(const JSONObject& json) {
    CategoryId = CatalogueJSON::OptionalText(json, "category_id");
    IconURL = CatalogueJSON::OptionalText(json, "icon_url");
    NameLocale = CatalogueJSON::OptionalText(json, "name_locale");
    Name = CatalogueJSON::OptionalText(json, "name");
    // Built after CategoryId is assigned, so warnings name the id just read instead of the
    // previous one.
    const ReadPlace place{Id(), {}};
    HasAssets = CatalogueJSON::Flag(json, "hasAssets");
    Buyable = CatalogueJSON::Flag(json, "buyable");
    Consommable = CatalogueJSON::Flag(json, "consommable");
    Activable = CatalogueJSON::Flag(json, "activable");
    MultiActivations = CatalogueJSON::Int(json, "multiActivations", place);
    MultiOwnership = CatalogueJSON::Flag(json, "multiOwnership");
    Stacked = CatalogueJSON::Flag(json, "stacked");
    IsCustomizable = CatalogueJSON::Flag(json, "isCustomizable");
    InChest = CatalogueJSON::Flag(json, "inChest");
    // Cleared ahead of the checks, so a missing, null or malformed "fields" ends as an empty list,
    // not as the earlier fields.
    Fields.clear();
    const JSONNodePtr fields = json.GetNode("fields");
    if (!fields || fields->IsNull()) return;
    if (!fields->IsArray()) {
        CatalogueJSON::Warn(place.Describe("fields") + ": not an array, read as no fields");
        return;
    }
    for (const auto& element : fields->Children()) {
        if (!element->IsObject()) {
            CatalogueJSON::Warn(place.Describe("fields") + ": an element that is not an object is left out");
            continue;
        }
        auto field = std::make_shared<Field>();
        field->Init(element->AsObject());
        Fields.push_back(std::move(field));
    }
}

void ShopCategory::ReadProducts(const JSONArrayPtr& products, bool isAdmin) {
    // Filled on the side, so the current products stay in place if reading an element throws.
    ProductMap read;
    for (const auto& element : products->Items()) {
        if (!element || !element->IsObject()) {
            CatalogueJSON::Warn(ReadPlace{Id(), {}}.Describe("products") +
                                ": an element that is not an object is left out");
            continue;
        }
        const JSONObjectPtr object = element->AsObject();
        const std::string productId = CatalogueJSON::Text(*object, "product_id");
        // Checked before a product is built. With two elements of id "red", the second is skipped
        // with a warning and the first keeps its place in the order.
        if (read.contains(productId)) {
            CatalogueJSON::Warn(ReadPlace{Id(), productId}.Describe("product_id") +
                                ": the id is repeated; the first product is kept");
            continue;
        }
        ShopProductPtr product = MakeProduct();
        product->Init(object, this, isAdmin);
        read.insert_or_assign(productId, std::move(product));
    }
    Products = std::move(read);
}

ShopProductPtr ShopCategory::MakeProduct() const {
    // Packs and chests need their own classes. The chest class comes from a registered maker; if
    // none is registered, or it returns null, the chest is read as a plain ShopProduct.
    const std::string id = Id();
    if (id == ShopProductRef::PACKS_CATEGORY_ID) return std::make_shared<ShopProductPack>();
    if (id == ChestProductKind::CATEGORY_ID) {
        if (const auto& maker = ChestProductKind::Registered()) {
            if (ShopProductPtr product = maker()) return product;
        }
    }
    return std::make_shared<ShopProduct>();
}

// ---- Writing ----

ShopCategory::JSONObjectPtr ShopCategory::ToJSON() const {
    auto json = JSONObject::Make();
    json->Set("category_id", CatalogueJSON::TextOrNull(CategoryId));
    json->Set("icon_url", CatalogueJSON::TextOrNull(IconURL));
    json->Set("name_locale", CatalogueJSON::TextOrNull(NameLocale));
    json->Set("name", CatalogueJSON::TextOrNull(Name));
    auto products = JSONArray::Make();
    // Written as an array without the map keys, so each product's own JSON has to carry the id
    // that ReadProducts looks for.
    for (const auto& [id, product] : Products)
        if (product) products->Add(product->ToJSON());
    json->Set("products", products);
    json->Set("is_complete", FromObject(IsComplete));
    json->Set("hasAssets", FromObject(HasAssets));
    json->Set("buyable", FromObject(Buyable));
    json->Set("consommable", FromObject(Consommable));
    json->Set("activable", FromObject(Activable));
    json->Set("multiActivations", FromObject(MultiActivations));
    json->Set("multiOwnership", FromObject(MultiOwnership));
    json->Set("stacked", FromObject(Stacked));
    json->Set("isCustomizable", FromObject(IsCustomizable));
    json->Set("inChest", FromObject(InChest));
    json->Set("fields", Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(Fields));
    return json;
}

std::string ShopCategory::GetPageIndex(const std::string&) const {
    // The key argument is ignored; the index is the category id, or "" when there is none.
    return Id();
}

bool ShopCategory::IsSame(const JSONBasedClassPtr& other) const {
    auto category = std::dynamic_pointer_cast<ShopCategory>(other);
    // Compares optionals, so two categories that both lack an id count as the same.
    return category && category->CategoryId == CategoryId;
}

// ---- Merging ----

bool ShopCategory::Update(const JSONBasedClassPtr& other, bool keepUserData) {
    auto category = std::dynamic_pointer_cast<ShopCategory>(other);
    if (!category) return false;
    if (category.get() == this) return true;
    // Absent texts keep the current value. The flags, MultiActivations and Fields have no absent
    // state and are taken over as they are: an other with no Name and Buyable false leaves Name
    // alone but turns Buyable off.
    if (category->CategoryId) CategoryId = category->CategoryId;
    if (category->IconURL) IconURL = category->IconURL;
    if (category->NameLocale) NameLocale = category->NameLocale;
    if (category->Name) Name = category->Name;
    HasAssets = category->HasAssets;
    Buyable = category->Buyable;
    Consommable = category->Consommable;
    Activable = category->Activable;
    MultiActivations = category->MultiActivations;
    MultiOwnership = category->MultiOwnership;
    Stacked = category->Stacked;
    IsCustomizable = category->IsCustomizable;
    InChest = category->InChest;
    // Copies the pointers, so both categories share the Field objects afterwards.
    Fields = category->Fields;
    // Results of the single merges are dropped, so true means only that the other object was a
    // category. IsComplete and CompleteLevels stay as they were.
    for (const auto& [id, product] : category->Products)
        if (product) AddProduct(product, keepUserData);
    return true;
}

bool ShopCategory::AddProduct(const ShopProductPtr& product, bool keepUserData) {
    if (!product) return false;
    auto found = Products.find(product->ProductId);
    // The held object survives and absorbs the new values, so pointers to it taken earlier stay
    // current.
    if (found != Products.end() && found->second) return found->second->Update(product, keepUserData);
    // The product now links to this category, even when Update brought it from another one whose
    // map still holds it. The link is empty if no shared_ptr owns this category.
    product->Category = std::dynamic_pointer_cast<ShopCategory>(weak_from_this().lock());
    Products.insert_or_assign(product->ProductId, product);
    return true;
}

void ShopCategory::AddCompletedLevel(LEVELS level) {
    // The check keeps each level in the list once, however often it is reported.
    if (!IsLevelComplete(level)) CompleteLevels.push_back(level);
}

bool ShopCategory::IsLevelComplete(LEVELS level) const {
    return std::find(CompleteLevels.begin(), CompleteLevels.end(), level) != CompleteLevels.end();
}

// ---- Queries ----

std::vector<ShopProductPtr> ShopCategory::GetActiveProducts() const {
    std::vector<ShopProductPtr> active;
    for (const auto& [id, product] : Products)
        if (product && product->Activated) active.push_back(product);
    return active;
}

ShopCategory::ProductMap ShopCategory::GetOwnedProducts() const {
    ProductMap owned;
    // Keeps the map order and skips null entries, as the other extracts do.
    for (const auto& [id, product] : Products)
        if (product && product->IsOwned()) owned.insert_or_assign(id, product);
    return owned;
}

ShopCategory::ProductMap ShopCategory::ExtractLevel(LEVELS level) const {
    ProductMap extracted;
    for (const auto& [id, product] : Products)
        if (product && product->Level == level) extracted.insert_or_assign(id, product);
    return extracted;
}

ShopCategory::ProductMap ShopCategory::ExtractTag(const std::string& tag) const {
    ProductMap extracted;
    // The tag must match exactly, case included.
    for (const auto& [id, product] : Products)
        if (product && std::find(product->Tags.begin(), product->Tags.end(), tag) != product->Tags.end())
            extracted.insert_or_assign(id, product);
    return extracted;
}

platform::OrderedMap<std::string, ShopCategory::ProductMap> ShopCategory::GroupByTag() const {
    platform::OrderedMap<std::string, ProductMap> groups;
    for (const auto& [id, product] : Products) {
        if (!product) continue;
        // The first use of a tag creates its group. With "cap" tagged {red, new} and "hat" tagged
        // {new}, the result is red: cap and new: cap, hat. Untagged products appear in no group,
        // and a tag repeated on one product adds it once.
        for (const auto& tag : product->Tags) groups[tag].insert_or_assign(id, product);
    }
    return groups;
}

std::vector<ShopProductPtr> ShopCategory::GetOrderedProducts() const {
    std::vector<ShopProductPtr> ordered;
    for (const auto& [id, product] : Products)
        if (product) ordered.push_back(product);
    // A stable sort, so products that CompareTo ranks equal stay in the order they were read; the
    // map itself isn't reordered.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ShopProductPtr& a, const ShopProductPtr& b) { return a->CompareTo(*b) < 0; });
    return ordered;
}

}  // namespace Orvane::Services::MetaGame::Shop

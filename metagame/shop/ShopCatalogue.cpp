/*
 * Reads, writes and merges the map of shop categories, and changes product quantities for the
 * player. Reading hands each value to its ShopCategory, then recomputes IsComplete over the whole
 * map. The quantity calls share one path: take an owning pointer with Self, resolve the reference
 * through Lookup, let the product make the change, then Save. Save and Self need the catalogue to
 * be held by a shared_ptr and throw std::logic_error otherwise.
 */
#include "metagame/shop/ShopCatalogue.h"

#include "core/data/DataCache.h"
#include "core/log/ZorbelLog.h"
#include "core/web/StreamingAssets.h"
#include "metagame/shop/ShopCatalogueService.h"

namespace Orvane::Services::MetaGame::Shop {

using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONObject;
using UI::Console::LogSource;
using UI::Console::ZorbelLog;

// A null document changes nothing, flags included. Categories the document doesn't name stay as
// they were, so a second Init refreshes or extends the map.
void ShopCatalogue::Init(const JSONObjectPtr& json, bool isAdmin) {
    if (!json) return;
    SkippedEmptyCategories = false;
    for (const auto& [key, value] : json->Members()) {
        // An array value carries its category inside the first product, so an empty one has
        // nothing to build from. For {"hats": []} no "hats" entry is made, one already held stays
        // unchanged, and only the flag records it.
        if (value->IsArray() && value->Count() == 0) {
            SkippedEmptyCategories = true;
            continue;
        }
        // try_emplace leaves an existing entry alone, so a category already held is read into in
        // place and whoever shares it sees the new values. New and null slots get a fresh object.
        auto [position, inserted] = Catalogue.try_emplace(key, nullptr);
        if (!position->second) position->second = std::make_shared<ShopCategory>();
        ShopCategory& category = *position->second;
        if (value->IsArray()) {
            category.InitWithProducts(value->AsArray(), isAdmin);
        } else if (value->IsObject()) {
            category.Init(value->AsObject(), isAdmin);
        } else {
            // The entry exists by now: a category just created stays empty and incomplete, which
            // makes RefreshComplete clear IsComplete, while one held before keeps its contents.
            CatalogueJSON::Warn("category \"" + key + "\": " + kMisformatted);
        }
    }
    RefreshComplete();
}

void ShopCatalogue::RefreshComplete() {
    // Starting from true means an empty map counts as complete; a single null or incomplete
    // category turns it false.
    IsComplete = true;
    for (const auto& [id, category] : Catalogue)
        if (!category || !category->IsComplete) IsComplete = false;
}

ShopCatalogue::JSONObjectPtr ShopCatalogue::ToJSON() const {
    auto json = JSONObject::Make();
    for (const auto& [id, category] : Catalogue) {
        if (!category) continue;
        // Entries are written under the category's own id, not the map key. One without an id,
        // such as a category AddCategory stored under "", goes to the log and is left out of the
        // result.
        if (!category->CategoryId) {
            ZorbelLog::Log(LogSource::Shop, category->ToJSON()->ToString());
            continue;
        }
        json->Set(*category->CategoryId, category->ToJSON());
    }
    return json;
}

bool ShopCatalogue::Update(const JSONBasedClassPtr& other, bool keepUserData) {
    auto catalogue = std::dynamic_pointer_cast<ShopCatalogue>(other);
    if (!catalogue) return false;
    if (catalogue.get() == this) return true;
    // Categories held on both sides merge in place. IsComplete and SkippedEmptyCategories aren't
    // recomputed here; SetToComplete lets the caller set them.
    for (const auto& [id, theirs] : catalogue->Catalogue) {
        if (!theirs) continue;
        auto found = Catalogue.find(id);
        if (found != Catalogue.end() && found->second) {
            found->second->Update(theirs, keepUserData);
        } else {
            // The pointer is stored, not a copy, so both catalogues share this category afterwards
            // and a change through one shows in the other.
            Catalogue.insert_or_assign(id, theirs);
        }
    }
    return true;
}

void ShopCatalogue::Save(bool isAdmin) {
    // The cache takes a shared_ptr, so the catalogue must already have an owner. One on the stack
    // or still in its constructor yields an empty pointer here and throws before anything is
    // written.
    auto self = std::dynamic_pointer_cast<ShopCatalogue>(weak_from_this().lock());
    if (!self) throw std::logic_error("A catalogue is saved only while shared");
    DataCache::CacheOne<ShopCatalogue>(isAdmin ? ADMIN_CACHE_KEY : CACHE_KEY, self, -1, TIME_UNIT::Milliseconds, false);
    Tools::Engine::StreamingAssets::SaveObject(FILE_PATH, ToJSON());
}

void ShopCatalogue::AddCategory(const ShopCategoryPtr& category, bool isAdmin) {
    if (!category) return;
    const std::string id = category->CategoryId.value_or("");
    auto found = Catalogue.find(id);
    if (found == Catalogue.end() || !found->second) {
        Catalogue.insert_or_assign(id, category);
        IsComplete = false;
        Save(isAdmin);
        return;
    }
    // A category already held is saved only if its Update accepts the incoming one.
    if (found->second->Update(category)) Save(isAdmin);
}

platform::Promise<ShopProductPtr> ShopCatalogue::AddProduct(const ShopProductPtr& product, bool isAdmin) {
    using Result = platform::Promise<ShopProductPtr>;
    if (!product) return Result::Rejected(platform::MakeError("No product to add"));
    auto service = ShopCatalogueService::Registered();
    if (!service) return Result::Rejected(platform::MakeError(ShopCatalogueService::kMissing));
    auto self = std::dynamic_pointer_cast<ShopCatalogue>(weak_from_this().lock());
    // The pending promise holds the catalogue weakly, so it doesn't prolong its life. If the
    // catalogue is gone when the category arrives, the product is still added but nothing is
    // saved.
    std::weak_ptr<ShopCatalogue> weak = self;
    return service->GetCategory(product->CategoryId, isAdmin, nullptr, nullptr)
        .Then([weak, product, isAdmin](const ShopCategoryPtr& category) -> ShopProductPtr {
            if (!category) throw std::runtime_error("No category " + product->CategoryId);
            if (category->AddProduct(product, false)) {
                if (auto catalogue = weak.lock()) catalogue->Save(isAdmin);
            }
            // Looked up again because AddProduct may have merged into a product already held; the
            // caller then gets that object, not the one passed in.
            auto found = category->Products.find(product->ProductId);
            return found == category->Products.end() ? nullptr : found->second;
        });
}

void ShopCatalogue::SetToComplete(bool isComplete, bool skippedEmptyCategories) {
    IsComplete = isComplete;
    SkippedEmptyCategories = skippedEmptyCategories;
}

std::shared_ptr<ShopCatalogue> ShopCatalogue::Self() {
    // The quantity calls take this pointer before any look-up, so an unshared catalogue throws
    // straight out of the call with no quantity changed. Their callbacks capture it, which keeps
    // the catalogue alive until the save.
    auto self = std::dynamic_pointer_cast<ShopCatalogue>(weak_from_this().lock());
    if (!self) throw std::logic_error("A catalogue changes only while shared");
    return self;
}

platform::Promise<ShopProductPtr> ShopCatalogue::Lookup(const ShopProductRefPtr& productRef) {
    if (!productRef) return platform::Promise<ShopProductPtr>::Rejected(platform::MakeError("No product reference"));
    // Built up front so the callback needs only the text: category "hats" and product "red" give
    // "Unknown shop product hats/red". The throw inside the callback rejects the promise.
    const std::string name = productRef->CategoryId.value_or("") + "/" + productRef->ProductId.value_or("");
    return productRef->GetShopProduct(false).Then([name](const ShopProductPtr& product) {
        if (!product) throw std::runtime_error("Unknown shop product " + name);
        return product;
    });
}

platform::Promise<ShopProductPtr> ShopCatalogue::AddProductQuantity(const ShopProductRefPtr& productRef, bool doSave,
                                                                    CURRENCY compensationCurrency,
                                                                    bool returnNullForNoUpdate) {
    auto self = Self();
    // Copied now, so a later edit of the reference doesn't alter the amount. The 0 for a null
    // reference is never applied, because Lookup rejects it.
    const int32_t quantity = productRef ? productRef->Quantity : 0;
    return Lookup(productRef).Then([=](const ShopProductPtr& product) {
        return product->TryAddQuantity(quantity, compensationCurrency).Then([=](const OfferedProductPtr& offered) {
            if (doSave) self->Save(false);
            // The save above doesn't depend on this choice. A grant paid in money resolves to null
            // with returnNullForNoUpdate set, and to the product without it.
            return returnNullForNoUpdate && offered->HasMoneyCompensation() ? nullptr : product;
        });
    });
}

platform::Promise<OfferedProductPtr> ShopCatalogue::TryAddProductQuantity(const ShopProductRefPtr& productRef,
                                                                          CURRENCY compensationCurrency) {
    auto self = Self();
    const int32_t quantity = productRef ? productRef->Quantity : 0;
    return Lookup(productRef).Then([=](const ShopProductPtr& product) {
        // Saving is left to the overload taking a product, so the catalogue is saved once per
        // grant.
        return self->TryAddProductQuantity(product, quantity, compensationCurrency);
    });
}

platform::Promise<OfferedProductPtr> ShopCatalogue::TryAddProductQuantity(const ShopProductPtr& product,
                                                                          int32_t quantity,
                                                                          CURRENCY compensationCurrency) {
    if (!product) return platform::Promise<OfferedProductPtr>::Rejected(platform::MakeError("No product to grant"));
    auto self = Self();
    return product->TryAddQuantity(quantity, compensationCurrency).Then([self](const OfferedProductPtr& offered) {
        self->Save(false);
        return offered;
    });
}

platform::Promise<ShopProductPtr> ShopCatalogue::SetProductQuantity(const ShopProductRefPtr& productRef,
                                                                    CURRENCY compensationCurrency) {
    auto self = Self();
    const int32_t quantity = productRef ? productRef->Quantity : 0;
    return Lookup(productRef).Then([=](const ShopProductPtr& product) {
        // The number SetQuantity resolves with is dropped; callers get the product itself.
        return product->SetQuantity(quantity, compensationCurrency).Then([=](int32_t) {
            self->Save(false);
            return product;
        });
    });
}

platform::Promise<OfferedProductPtr> ShopCatalogue::TrySetProductQuantity(const ShopProductRefPtr& productRef,
                                                                          CURRENCY compensationCurrency) {
    auto self = Self();
    const int32_t quantity = productRef ? productRef->Quantity : 0;
    return Lookup(productRef).Then([=](const ShopProductPtr& product) {
        // As with the grants, the product overload makes the change and does the single save.
        return self->TrySetProductQuantity(product, quantity, compensationCurrency);
    });
}

platform::Promise<OfferedProductPtr> ShopCatalogue::TrySetProductQuantity(const ShopProductPtr& product,
                                                                          int32_t quantity,
                                                                          CURRENCY compensationCurrency) {
    if (!product) return platform::Promise<OfferedProductPtr>::Rejected(platform::MakeError("No product to set"));
    auto self = Self();
    return product->TrySetQuantity(quantity, compensationCurrency).Then([self](const OfferedProductPtr& offered) {
        self->Save(false);
        return offered;
    });
}

}  // namespace Orvane::Services::MetaGame::Shop

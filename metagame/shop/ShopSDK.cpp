/*
 * Looks up catalogues, categories and products by asking the local record first and the server for
 * what it lacks. GetCatalogue underlies every lookup: GetLocalCategory searches what it returns,
 * GetCategory and GetCategoryLevel add a fetch to that, and GetProduct adds the fetch of a single
 * product to GetCategory. Fetched categories and products are merged into the catalogue before the
 * caller gets an answer, so later lookups can find them there. Player and admin catalogues have
 * separate cache keys, so isAdmin must be passed on unchanged through a whole chain.
 */
#include "metagame/shop/ShopSDK.h"

#include "backend/ApplicationController.h"
#include "backend/DataLoader.h"
#include "core/data/DataCache.h"
#include "core/web/StreamingAssets.h"
#include "metagame/shop/ShopCatalogueService.h"
#include "metagame/shop/ShopProductPack.h"

namespace Orvane::Services::MetaGame::Shop {

using Backend::DataLoader;
using DevTools::Cache::DataCache;
using Libs::JSON::JSONObject;
using Libs::JSON::JSONObjectPtr;
using Tools::Engine::StreamingAssets;

namespace {

// The admin route is the player route behind a prefix: "/shop/product/get/one" becomes
// "/admin/shop/product/get/one". This fits only routes that follow the pattern; the whole
// catalogue and the single category have admin constants of their own.
std::string Admin(bool isAdmin, const char* route) {
    return isAdmin ? std::string("/admin") + route : std::string(route);
}

JSONObjectPtr Parameters(std::initializer_list<std::pair<const char*, std::string>> texts) {
    auto json = JSONObject::Make();
    for (const auto& [key, value] : texts) json->Add(key, value);
    return json;
}

// The records reach the catalogue through this.
class Service : public ShopCatalogueService {
public:
    platform::Promise<ShopCategoryPtr> GetCategory(const std::string& categoryId, bool isAdmin,
                                                   JSONObjectPtr fallbackJSON, ShopProductPtr product) override {
        return ShopSDK::GetCategory(categoryId, isAdmin, std::move(fallbackJSON), std::move(product));
    }
    platform::Promise<ShopProductPtr> GetProduct(const std::string& categoryId, const std::string& productId,
                                                 bool isAdmin, bool asPack) override {
        // Asking for a pack goes through the typed lookup, which rejects a product that is not a
        // ShopProductPack; the plain lookup accepts any kind.
        if (!asPack) return ShopSDK::GetProduct(categoryId, productId, isAdmin);
        return ShopSDK::GetProduct<ShopProductPack>(categoryId, productId, isAdmin)
            .Then([](const std::shared_ptr<ShopProductPack>& pack) -> ShopProductPtr { return pack; });
    }
};

// Fills in the categories the catalogue skipped as empty, unless the caller accepts gaps.
// GetCategories loads the catalogue with allowIncomplete set, so it passes through here without
// starting another round.
platform::Promise<ShopCataloguePtr> Completed(const ShopCataloguePtr& catalogue, bool isAdmin, bool allowIncomplete) {
    if (!catalogue->SkippedEmptyCategories || allowIncomplete)
        return platform::Promise<ShopCataloguePtr>::Resolved(catalogue);
    return ShopSDK::GetCategories(isAdmin).Then([catalogue](const std::vector<ShopCategoryPtr>&) {
        // Marked only once the categories have arrived: a rejected fetch skips this step, so a
        // later caller tries again.
        catalogue->SetToComplete(true, false);
        return catalogue;
    });
}

}  // namespace

void ShopSDK::Register() {
    ShopCatalogueService::Register(std::make_shared<Service>());
    Backend::ApplicationController::SetShopReset([] { Reset(); });
}

void ShopSDK::EnsureRegistered() {
    if (!ShopCatalogueService::Registered()) Register();
}

// The loaded catalogue passes two checks. An incomplete one, when the caller does not allow it, is
// loaded once more with forceReset; that inner call allows gaps, which limits the retry to one
// round, and its result is used even if still incomplete. Completed then deals with skipped empty
// categories.
platform::Promise<ShopCataloguePtr> ShopSDK::GetCatalogue(bool isAdmin, bool forceReset, bool allowIncomplete) {
    return DataLoader::GetOne<ShopCatalogue>(isAdmin ? ADMIN_CATALOGUE_ROUTE : CATALOGUE_ROUTE, "products", nullptr,
                                             isAdmin ? ShopCatalogue::ADMIN_CACHE_KEY : ShopCatalogue::CACHE_KEY, true,
                                             ShopCatalogue::FILE_PATH, isAdmin, false, forceReset, true)
        .Then([isAdmin, allowIncomplete](const ShopCataloguePtr& catalogue) -> platform::Promise<ShopCataloguePtr> {
            if (!catalogue) throw std::runtime_error(kNoCatalogue);
            if (!catalogue->IsComplete && !allowIncomplete) {
                return GetCatalogue(isAdmin, true, true).Then([isAdmin](const ShopCataloguePtr& reloaded) {
                    return Completed(reloaded, isAdmin, false);
                });
            }
            return Completed(catalogue, isAdmin, allowIncomplete);
        });
}

platform::Promise<ShopCataloguePtr> ShopSDK::Init(bool isAdmin) {
    // The catalogue must be loaded before the file is applied, since the file's first element is
    // merged over it and the result saved. A null or empty array therefore rejects even when the
    // catalogue itself loaded.
    return GetCatalogue(isAdmin, false, false).Then([isAdmin](const ShopCataloguePtr& catalogue) {
        return StreamingAssets::GetArray(ShopCatalogue::FILE_PATH)
            .Then([catalogue, isAdmin](const Libs::JSON::JSONArrayPtr& array) {
                if (!array || array->Count() == 0) throw std::runtime_error(kEmptyFile);
                const JSONObjectPtr first = (*array)[0].AsObject();
                if (!first) throw std::runtime_error(std::string(kEmptyFile) + ": its first element is no object");
                auto fileCatalogue = std::make_shared<ShopCatalogue>();
                fileCatalogue->Init(first, isAdmin);
                catalogue->Update(fileCatalogue, true);
                catalogue->Save(isAdmin);
                return catalogue;
            });
    });
}

platform::Promise<std::vector<ShopCategoryPtr>> ShopSDK::GetCategories(bool isAdmin) {
    using List = std::vector<ShopCategoryPtr>;
    // allowIncomplete has to be true here because Completed calls this method to fill the gaps;
    // with false the two would keep calling each other.
    return GetCatalogue(isAdmin, false, true)
        .Then([isAdmin](const ShopCataloguePtr& catalogue) -> platform::Promise<List> {
            if (catalogue->IsComplete && !catalogue->SkippedEmptyCategories) {
                List categories;
                for (const auto& [id, category] : catalogue->Catalogue) categories.push_back(category);
                return platform::Promise<List>::Resolved(std::move(categories));
            }
            return DataLoader::GetList<ShopCategory>(Admin(isAdmin, CATEGORIES_ROUTE), "categories", nullptr, {}, true,
                                                     {}, isAdmin)
                .Then([catalogue, isAdmin](const List& fetched) {
                    for (const auto& category : fetched) catalogue->AddCategory(category, isAdmin);
                    return fetched;
                });
        });
}

// Answers from the catalogue without fetching the category itself. If it is absent, fallbackJSON
// builds one that is stored under categoryId; without fallbackJSON the answer is null and
// requestingProduct is not added anywhere.
platform::Promise<ShopCategoryPtr> ShopSDK::GetLocalCategory(const std::string& categoryId, bool isAdmin,
                                                             JSONObjectPtr fallbackJSON,
                                                             ShopProductPtr requestingProduct) {
    return GetCatalogue(isAdmin, false, false).Then([=](const ShopCataloguePtr& catalogue) -> ShopCategoryPtr {
        bool inserted = false;
        auto found = catalogue->Catalogue.find(categoryId);
        ShopCategoryPtr category = found == catalogue->Catalogue.end() ? nullptr : found->second;
        if (!category) {
            if (!fallbackJSON) return nullptr;
            category = std::make_shared<ShopCategory>();
            category->Init(fallbackJSON, isAdmin);
            catalogue->Catalogue.insert_or_assign(categoryId, category);
            inserted = true;
        }
        // A product already stored under that id stays; only an unknown one is added, with its
        // Category set so that it points to the category now holding it.
        if (requestingProduct && !category->Products.contains(requestingProduct->ProductId)) {
            requestingProduct->Category = category;
            category->Products.insert_or_assign(requestingProduct->ProductId, requestingProduct);
            inserted = true;
        }
        if (inserted) catalogue->Save(isAdmin);
        return category;
    });
}

platform::Promise<ShopCategoryPtr> ShopSDK::GetCategory(const std::string& categoryId, bool isAdmin,
                                                        JSONObjectPtr fallbackJSON, ShopProductPtr requestingProduct) {
    using Result = platform::Promise<ShopCategoryPtr>;
    return GetLocalCategory(categoryId, isAdmin, fallbackJSON, requestingProduct)
        .Then([categoryId, isAdmin](const ShopCategoryPtr& local) -> Result {
            // Only a complete category is answered locally; a partial one is held back as the
            // answer in case the fetch rejects.
            if (local && local->IsComplete) return Result::Resolved(local);
            auto parameters = Parameters({{"category_id", categoryId}});
            auto fetched = isAdmin ? DataLoader::GetOne<ShopCategory>(ADMIN_CATEGORY_ROUTE, "category", parameters, {},
                                                                      true, {}, true)
                                   : DataLoader::GetOne<ShopCategory>(CATEGORY_ROUTE, {}, parameters);
            return fetched
                .Then([categoryId, isAdmin](const ShopCategoryPtr& reply) -> Result {
                    if (!reply) return Result::Resolved(nullptr);
                    return GetCatalogue(isAdmin, false, false).Then([=](const ShopCataloguePtr& catalogue) {
                        // The reply is merged first and then read back by the requested id, so the
                        // caller gets the catalogue's record. If that id is not there, the throw
                        // lands in the Catch below, which answers with the local category if there
                        // is one.
                        catalogue->AddCategory(reply, isAdmin);
                        auto found = catalogue->Catalogue.find(categoryId);
                        if (found == catalogue->Catalogue.end() || !found->second)
                            throw std::runtime_error("The reply's category_id does not name the category " +
                                                     categoryId);
                        return found->second;
                    });
                })
                .Catch([local](std::exception_ptr error) -> ShopCategoryPtr {
                    // Offline first: what the device holds answers when the server cannot.
                    if (local) return local;
                    std::rethrow_exception(error);
                });
        });
}

platform::Promise<ShopProductPtr> ShopSDK::GetProduct(const std::string& categoryId, const std::string& productId,
                                                      bool isAdmin) {
    return GetProduct(categoryId, productId, isAdmin, nullptr);
}

platform::Promise<ShopProductPtr> ShopSDK::GetProduct(const std::string& categoryId, const std::string& productId,
                                                      bool isAdmin, KindTest isKind) {
    using Result = platform::Promise<ShopProductPtr>;
    // Both the product found locally and the one fetched pass through this test. A null product
    // passes it, as does any product when isKind is null; a throw becomes a rejection of the
    // promise.
    const auto checked = [categoryId, productId, isKind](const ShopProductPtr& product) {
        if (product && isKind && !isKind(product))
            throw std::runtime_error("The shop product " + categoryId + "/" + productId + " is not of the asked kind");
        return product;
    };
    // If GetCategory rejects, the lookup ends there and the product route is not tried.
    return GetCategory(categoryId, isAdmin).Then([=](const ShopCategoryPtr& category) -> Result {
        if (category) {
            auto found = category->Products.find(productId);
            if (found != category->Products.end() && found->second) return Result::Resolved(checked(found->second));
            // A category that lacks the product may not hold everything, so it loses its complete
            // mark and a later GetCategory can ask the server again instead of answering locally.
            category->SetToIncomplete();
        }
        auto parameters = Parameters({{"category_id", categoryId}, {"product_id", productId}});
        const std::string route = Admin(isAdmin, PRODUCT_ROUTE);
        // The record type must be picked before the reply is parsed: for "product_packs" it takes
        // a ShopProductPack to read the "content" array.
        auto fetched =
            categoryId == ShopProductRef::PACKS_CATEGORY_ID
                ? DataLoader::GetOne<ShopProductPack>(route, "product", parameters, {}, true, {}, isAdmin)
                      .Then([](const std::shared_ptr<ShopProductPack>& pack) -> ShopProductPtr { return pack; })
                : DataLoader::GetOne<ShopProduct>(route, "product", parameters, {}, true, {}, isAdmin);
        return fetched.Then([=](const ShopProductPtr& reply) {
            return GetCatalogue(isAdmin, false, false).Then([=](const ShopCataloguePtr& catalogue) {
                return catalogue->AddProduct(reply, isAdmin).Then(checked);
            });
        });
    });
}

platform::Promise<ShopSDK::ProductMap> ShopSDK::GetCategoryLevel(const std::string& categoryId, LEVELS level,
                                                                 bool isAdmin, JSONObjectPtr fallbackJSON,
                                                                 ShopProductPtr requestingProduct) {
    using Result = platform::Promise<ProductMap>;
    // Only the local lookup is used, so a missing level does not pull in the whole category.
    return GetLocalCategory(categoryId, isAdmin, fallbackJSON, requestingProduct)
        .Then([=](const ShopCategoryPtr& local) -> Result {
            if (local && local->IsLevelComplete(level)) return Result::Resolved(local->ExtractLevel(level));
            auto parameters = Parameters({{"category_id", categoryId}});
            parameters->Add("level", static_cast<int64_t>(level));
            return DataLoader::GetOne<ShopCategory>(Admin(isAdmin, CATEGORY_LEVEL_ROUTE), {}, parameters, {}, true, {},
                                                    isAdmin)
                .Then([=](const ShopCategoryPtr& reply) -> Result {
                    if (!reply) return Result::Resolved(ProductMap{});
                    return GetCatalogue(isAdmin, false, false).Then([=](const ShopCataloguePtr& catalogue) {
                        catalogue->AddCategory(reply, isAdmin);
                        auto found = catalogue->Catalogue.find(categoryId);
                        if (found == catalogue->Catalogue.end() || !found->second)
                            throw std::runtime_error("The reply's category_id does not name the category " +
                                                     categoryId);
                        // Marked after the merge, so that IsLevelComplete can answer the next
                        // request for this level from the catalogue.
                        found->second->AddCompletedLevel(level);
                        return found->second->ExtractLevel(level);
                    });
                })
                .Catch([local, level](std::exception_ptr error) -> ProductMap {
                    // The local level may be only partly filled, as it was not marked complete,
                    // but it is preferred to an error.
                    if (local) return local->ExtractLevel(level);
                    std::rethrow_exception(error);
                });
        });
}

platform::Promise<ShopSDK::ProductMap> ShopSDK::GetCategoryTag(const std::string& categoryId, const std::string& tag,
                                                               bool isAdmin, JSONObjectPtr fallbackJSON,
                                                               ShopProductPtr requestingProduct) {
    // There is no fetch per tag: the whole category is obtained and then filtered, and a null
    // category gives an empty map.
    return GetCategory(categoryId, isAdmin, fallbackJSON, requestingProduct)
        .Then([tag](const ShopCategoryPtr& category) { return category ? category->ExtractTag(tag) : ProductMap{}; });
}

platform::Promise<platform::OrderedMap<std::string, ShopSDK::ProductMap>> ShopSDK::GetCategoryByTag(
    const std::string& categoryId, bool isAdmin, JSONObjectPtr fallbackJSON, ShopProductPtr requestingProduct) {
    return GetCategory(categoryId, isAdmin, fallbackJSON, requestingProduct).Then([](const ShopCategoryPtr& category) {
        return category ? category->GroupByTag() : platform::OrderedMap<std::string, ProductMap>{};
    });
}

void ShopSDK::Reset() {
    // The two catalogues have separate cache keys but share one file, so three entries go; a key
    // left behind could serve the old catalogue on the next load.
    DataCache::RemoveOne(ShopCatalogue::CACHE_KEY);
    DataCache::RemoveOne(ShopCatalogue::ADMIN_CACHE_KEY);
    StreamingAssets::RemoveFile(ShopCatalogue::FILE_PATH);
}

}  // namespace Orvane::Services::MetaGame::Shop

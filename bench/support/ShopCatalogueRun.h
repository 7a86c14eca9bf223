/*
 * Generates a catalogue as JSON text, loads it into a ShopCatalogue over a temporary key-value
 * store, and issues single grants against it. ShopCatalogueRun installs process-wide state in its
 * constructor and takes it down in its destructor, so it should outlive the grants and only one
 * should exist at a time. UnlockOne builds its ids by the same scheme as the generated document,
 * so the two must change together.
 */
#pragma once
// The grant benchmarks' catalogue: 10 000 products in 20 multi-ownership categories (so every grant adds), kept as
// the shared player catalogue of a run over a fresh store, with the shop as the records' catalogue service.

#include <memory>
#include <stdexcept>
#include <string>

#include "core/data/DataCache.h"
#include "metagame/shop/ShopCatalogue.h"
#include "metagame/shop/ShopCatalogueService.h"
#include "metagame/shop/ShopController.h"
#include "metagame/shop/ShopSDK.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/TemporaryFolder.h"

namespace bench {

constexpr int kCategories = 20;
constexpr int kProductsPerCategory = 500;

// Product ids restart in each category, so product_0 occurs 20 times and only category and product
// together name one entry. The other values follow from p: product 7 has level 3, costs 107 coins
// or 7 premium currency, carries the tag t0 and has order 70.
inline std::string StoredCatalogueDocument() {
    std::string text = "{";
    for (int c = 0; c < kCategories; ++c) {
        const std::string category = "category_" + std::to_string(c);
        if (c > 0) text += ',';
        text += '"' + category + R"(":{"category_id":")" + category + R"(","multiOwnership":true,"is_complete":true,)" +
                R"("multiActivations":1,"products":[)";
        for (int p = 0; p < kProductsPerCategory; ++p) {
            const std::string id = "product_" + std::to_string(p);
            if (p > 0) text += ',';
            text += R"({"category_id":")" + category + R"(","product_id":")" + id + R"(","level":)" +
                    std::to_string(p % 4) + R"(,"name":"Product )" + std::to_string(p) +
                    R"(","icon_url":"https://cdn.example.test/)" + id + R"(.png","prices":{"coins":)" +
                    std::to_string(100 + p) + R"(,"premium_currency":)" + std::to_string(p % 50) +
                    R"(},"tags":["new","t)" + std::to_string(p % 7) + R"("],"order":)" + std::to_string(p * 10) +
                    R"(,"quantity":0})";
        }
        text += "]}";
    }
    return text + "}";
}

class ShopCatalogueRun {
public:
    // The store becomes current first, so that the registration, loading and saving after it run
    // with this run's store in place.
    ShopCatalogueRun() {
        platform::KeyValueStore::SetCurrent(store.get());
        Orvane::Services::MetaGame::Shop::ShopSDK::Register();
        catalogue = std::make_shared<Orvane::Services::MetaGame::Shop::ShopCatalogue>();
        catalogue->Init(Orvane::Libs::JSON::JSONNode::Parse(StoredCatalogueDocument())->AsObject());
        catalogue->Save(false);
    }
    // Members are destroyed after this body, so the store still exists while the service and cache
    // entry are removed, and the global store pointer is cleared before the store goes.
    ~ShopCatalogueRun() {
        Orvane::Services::MetaGame::Shop::ShopCatalogueService::Register(nullptr);
        Orvane::Services::DevTools::Cache::DataCache::RemoveOne(
            Orvane::Services::MetaGame::Shop::ShopCatalogue::CACHE_KEY);
        platform::KeyValueStore::SetCurrent(nullptr);
    }
    // Deleting the copies also suppresses the implicit moves, so the store whose raw pointer is
    // installed globally stays with this object.
    ShopCatalogueRun(const ShopCatalogueRun&) = delete;
    ShopCatalogueRun& operator=(const ShopCatalogueRun&) = delete;

    // Must stay declared before store: the store's path is built from it, and reverse destruction
    // closes the store before the folder object goes.
    platform::testing::TemporaryFolder folder;
    std::unique_ptr<platform::KeyValueStore> store = std::make_unique<platform::KeyValueStore>(folder / "store.db");
    std::shared_ptr<Orvane::Services::MetaGame::Shop::ShopCatalogue> catalogue;
};

// The i-th single grant, spread over every category and product; throws when it does not settle at once.
inline void UnlockOne(int i) {
    // The category changes with each i and the product after every 20. For i = 43 this gives
    // category_3 and product_2; pairs repeat after 10,000 grants.
    const std::string category = "category_" + std::to_string(i % kCategories);
    const std::string product = "product_" + std::to_string((i / kCategories) % kProductsPerCategory);
    bool done = false;
    Orvane::Services::MetaGame::Shop::ShopController::UnlockShopProduct(
        category, product, 1, Orvane::Services::MetaGame::Shop::CURRENCY::NONE)
        .Then([&](const auto&) { done = true; });
    if (!done) throw std::runtime_error("the grant did not settle at once");
}

}  // namespace bench

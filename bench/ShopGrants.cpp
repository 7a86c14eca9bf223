// What a grant costs on a catalogue of 10 000 products in 20 categories (multi-ownership, so every grant adds):
// - one UnlockShopProduct, whose save writes the whole catalogue, against that catalogue's ToJSON alone
//   ("vs_tojson");
// - one UnlockMultipleShopProducts of 50 references, which saves once, against one single grant ("vs_single").
// The counters are our time over the baseline's; above 1 is slower.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Timing.h"
#include "core/data/DataCache.h"
#include "metagame/shop/ShopCatalogue.h"
#include "metagame/shop/ShopCatalogueService.h"
#include "metagame/shop/ShopController.h"
#include "metagame/shop/ShopSDK.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using Orvane::Services::MetaGame::Shop::ShopCatalogue;
using Orvane::Services::MetaGame::Shop::ShopController;
using Orvane::Services::MetaGame::Shop::ShopProductRef;
using Orvane::Services::MetaGame::Shop::ShopProductRefPtr;
using Orvane::Services::MetaGame::Shop::ShopSDK;

constexpr int kCategories = 20;
constexpr int kProductsPerCategory = 500;

std::string StoredDocument() {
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

// The shared player catalogue of a run over a fresh store, with the shop as the records' catalogue service.
class Run {
public:
    Run() {
        platform::KeyValueStore::SetCurrent(store.get());
        ShopSDK::Register();
        catalogue = std::make_shared<ShopCatalogue>();
        catalogue->Init(JSONNode::Parse(StoredDocument())->AsObject());
        catalogue->Save(false);
    }
    ~Run() {
        Orvane::Services::MetaGame::Shop::ShopCatalogueService::Register(nullptr);
        Orvane::Services::DevTools::Cache::DataCache::RemoveOne(ShopCatalogue::CACHE_KEY);
        platform::KeyValueStore::SetCurrent(nullptr);
    }

    platform::testing::TemporaryFolder folder;
    std::unique_ptr<platform::KeyValueStore> store = std::make_unique<platform::KeyValueStore>(folder / "store.db");
    std::shared_ptr<ShopCatalogue> catalogue;
};

void Unlock(int i) {
    const std::string category = "category_" + std::to_string(i % kCategories);
    const std::string product = "product_" + std::to_string((i / kCategories) % kProductsPerCategory);
    bool done = false;
    ShopController::UnlockShopProduct(category, product, 1, CURRENCY::NONE).Then([&](const auto&) { done = true; });
    if (!done) throw std::runtime_error("the grant did not settle at once");
}

double SingleSeconds(int64_t runs) {
    int i = 0;
    return bench::SecondsPerRun([&] { Unlock(i++); }, runs);
}

void BM_UnlockShopProduct(benchmark::State& state) {
    Run run;
    const auto toJSON = bench::SecondsPerRun([&] { benchmark::DoNotOptimize(run.catalogue->ToJSON()); },
                                             std::max<int64_t>(3, 10));
    int i = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) Unlock(i++);
    const double ours = bench::SecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["vs_tojson"] = ours / toJSON;
}
BENCHMARK(BM_UnlockShopProduct)->Unit(benchmark::kMillisecond);

void BM_UnlockMultiple50(benchmark::State& state) {
    Run run;
    std::vector<ShopProductRefPtr> references;
    for (int r = 0; r < 50; ++r) {
        auto reference = std::make_shared<ShopProductRef>();
        reference->CategoryId = "category_" + std::to_string(r % kCategories);
        reference->ProductId = "product_" + std::to_string(r * 7 % kProductsPerCategory);
        reference->Quantity = 1;
        references.push_back(reference);
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        bool done = false;
        ShopController::UnlockMultipleShopProducts(references, CURRENCY::NONE).Then([&](const auto&) { done = true; });
        if (!done) state.SkipWithError("the multiple grant did not settle at once");
    }
    const double ours = bench::SecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["vs_single"] = ours / SingleSeconds(std::max<int64_t>(3, state.iterations()));
}
BENCHMARK(BM_UnlockMultiple50)->Unit(benchmark::kMillisecond);

}  // namespace

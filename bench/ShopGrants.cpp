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

#include "bench/support/ShopCatalogueRun.h"
#include "bench/support/Timing.h"
#include "metagame/shop/ShopController.h"

namespace {

using Orvane::Services::MetaGame::Shop::CURRENCY;
using Orvane::Services::MetaGame::Shop::ShopController;
using Orvane::Services::MetaGame::Shop::ShopProductRef;
using Orvane::Services::MetaGame::Shop::ShopProductRefPtr;

using bench::kCategories;
using bench::kProductsPerCategory;
using Run = bench::ShopCatalogueRun;

double SingleSeconds(int64_t runs) {
    int i = 0;
    return bench::SecondsPerRun([&] { bench::UnlockOne(i++); }, runs);
}

void BM_UnlockShopProduct(benchmark::State& state) {
    Run run;
    const auto toJSON =
        bench::SecondsPerRun([&] { benchmark::DoNotOptimize(run.catalogue->ToJSON()); }, std::max<int64_t>(3, 10));
    int i = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) bench::UnlockOne(i++);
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

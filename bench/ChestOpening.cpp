// What opening a chest costs on the grant benchmarks' catalogue of 10 000 products: a chest of ten roll elements,
// one per category with every level weighted, opened through the local chest service (the checks before any
// payment, ten weighted draws, ten random products, one multiple grant that saves once), against one
// UnlockShopProduct on the same catalogue ("vs_single_grant"). The counter is our time over the baseline's; above 1
// is slower.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/support/ShopCatalogueRun.h"
#include "bench/support/Timing.h"
#include "metagame/rewards/chests/ChestController.h"

namespace {

using Orvane::Services::MetaGame::Chest::ChestController;
using Orvane::Services::MetaGame::Chest::ChestProduct;

constexpr int kElements = 10;

std::shared_ptr<ChestProduct> TenRollChest() {
    std::string elements = "[";
    for (int e = 0; e < kElements; ++e) {
        if (e > 0) elements += ',';
        elements += R"({"type":[{"category_id":"category_)" + std::to_string(e) +
                    R"(","quantity":1,"probability":1}],"level":[1,1,1,1]})";
    }
    auto chest = std::make_shared<ChestProduct>();
    chest->Init(Orvane::Libs::JSON::JSONNode::Parse(
                    R"({"category_id":"chests","product_id":"bench_chest","name":"Bench chest","probabilities":)" +
                    elements + "]}")
                    ->AsObject(),
                nullptr, false);
    return chest;
}

void BM_OpenTenRollChest(benchmark::State& state) {
    bench::ShopCatalogueRun run;
    const auto chest = TenRollChest();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        bool done = false;
        ChestController::Open(chest, 1).Then([&](const auto& opened) { done = opened.size() == 1; });
        if (!done) state.SkipWithError("the opening did not settle at once");
    }
    const double ours = bench::SecondsSince(start) / static_cast<double>(state.iterations());
    int i = 0;
    const double single =
        bench::SecondsPerRun([&] { bench::UnlockOne(i++); }, std::max<int64_t>(3, state.iterations()));
    state.counters["vs_single_grant"] = ours / single;
}
BENCHMARK(BM_OpenTenRollChest)->Unit(benchmark::kMillisecond);

}  // namespace

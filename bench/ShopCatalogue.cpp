// What the shop catalogue costs on a large document: a server-shape reply of 10 000 products in 20 categories, each
// product with prices in three currencies, two assets, three tags and two category fields.
// - Init of the parsed reply, and the keepUserData merge of the stored-shape catalogue over it, against parsing the
//   same text with the JSON model alone ("vs_parse");
// - ToJSON, and Save (ToJSON kept in the data cache and written to the store), against printing the parsed document
//   ("vs_print").
// The counters are our time over the baseline's; above 1 is slower.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench/support/Timing.h"
#include "metagame/shop/ShopCatalogue.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONObjectPtr;
using Orvane::Services::MetaGame::Shop::ShopCatalogue;

// Twenty categories of 500 make the 10 000 products. Product ids start again at product_0 in each
// category, so an id is unique only together with its category.
constexpr int kCategories = 20;
constexpr int kProductsPerCategory = 500;

// Writes the reply as text by hand, with a comma before every element but the first, so no list
// ends in a stray one. Values follow from the product's index, so every run measures the same
// text: product 7 gets level 3, 107 coins, 21 soft currency, tag "t0", order 70, quantity 1 and
// speed 7.
std::string ServerDocument() {
    std::string text = "{";
    for (int c = 0; c < kCategories; ++c) {
        const std::string category = "category_" + std::to_string(c);
        if (c > 0) text += ',';
        text += '"' + category + "\":[";
        for (int p = 0; p < kProductsPerCategory; ++p) {
            const std::string id = "product_" + std::to_string(p);
            if (p > 0) text += ',';
            text += R"({"category_id":")" + category + R"(","product_id":")" + id + R"(","level":)" +
                    std::to_string(p % 4) + R"(,"name":"Product )" + std::to_string(p) +
                    R"(","icon_url":"https://cdn.example.test/)" + id + R"(.png","prices":{"coins":)" +
                    std::to_string(100 + p) + R"(,"premium_currency":)" + std::to_string(p % 50) +
                    R"(,"soft_currency":)" + std::to_string(p * 3) +
                    R"(},"assets":{"icon":{"width":128,"height":128,"image":"https://cdn.example.test/)" + id +
                    R"(_icon.png"},"model":{"assetbundle":"bundles/)" + id + R"("}},"tags":["new","red","t)" +
                    std::to_string(p % 7) + R"("],"order":)" + std::to_string(p * 10) + R"(,"quantity":)" +
                    std::to_string(p % 3) + R"(,"speed":)" + std::to_string(p % 9) + R"(,"grip":"high")";
            // Only a category's first product carries the category object, which declares the
            // fields "speed" and "grip" that every product holds as plain keys. The product's
            // object is still open here; its brace is added below in either case.
            if (p == 0) {
                text += R"(,"category":{"category_id":")" + category + R"(","name":"Category )" + std::to_string(c) +
                        R"(","buyable":true,"activable":true,"fields":[{"name":"speed","type":"N"},)"
                        R"({"name":"grip","type":"S"}]})";
            }
            text += '}';
        }
        text += ']';
    }
    return text + "}";
}

const std::string& Text() {
    static const std::string text = ServerDocument();
    return text;
}

// Takes the text as a parameter because the merge is compared with parsing the stored-shape text,
// not the server's.
double ParseSeconds(const std::string& text, int64_t runs) {
    return bench::SecondsPerRun([&] { benchmark::DoNotOptimize(JSONNode::Parse(text)); }, runs);
}

// Makes a new catalogue on each call, so Init never runs over products left by an earlier
// iteration.
std::shared_ptr<ShopCatalogue> Read(const JSONObjectPtr& document) {
    auto catalogue = std::make_shared<ShopCatalogue>();
    catalogue->Init(document);
    return catalogue;
}

void BM_Parse_Baseline(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(JSONNode::Parse(Text()));
}
BENCHMARK(BM_Parse_Baseline)->Unit(benchmark::kMillisecond);

void BM_Init_ServerShape(benchmark::State& state) {
    // Parsed before the clock starts, so the loop times the catalogue's reading and not the JSON
    // model's parsing.
    const JSONObjectPtr document = JSONNode::Parse(Text())->AsObject();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(Read(document));
    const double ours = bench::SecondsSince(start) / static_cast<double>(state.iterations());
    // The baseline runs after the loop and after our time is taken, so it enters neither. It
    // repeats at least 3 times: 1 iteration gives 3 parses, 40 give 40.
    state.counters["vs_parse"] = ours / ParseSeconds(Text(), std::max<int64_t>(3, state.iterations()));
}
BENCHMARK(BM_Init_ServerShape)->Unit(benchmark::kMillisecond);

// The stored shape is obtained by printing the player's own catalogue and reading it back, so both
// sides come from the same products. The same player is merged into on every iteration, so later
// ones work on an already merged catalogue.
void BM_Merge_KeepUserData(benchmark::State& state) {
    auto player = Read(JSONNode::Parse(Text())->AsObject());
    const std::string storedText = player->ToJSON()->ToString();
    auto file = Read(JSONNode::Parse(storedText)->AsObject());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(player->Update(file, true));
    const double ours = bench::SecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["vs_parse"] = ours / ParseSeconds(storedText, std::max<int64_t>(3, state.iterations()));
}
BENCHMARK(BM_Merge_KeepUserData)->Unit(benchmark::kMillisecond);

// The document is built by the caller, so only its printing is timed.
double PrintSeconds(const JSONObjectPtr& document, int64_t runs) {
    return bench::SecondsPerRun([&] { benchmark::DoNotOptimize(document->ToString()); }, runs);
}

void BM_ToJSON(benchmark::State& state) {
    auto catalogue = Read(JSONNode::Parse(Text())->AsObject());
    // Parsing our own output back gives the baseline a finished document of the same content; the
    // ratio then shows what building the JSON from the catalogue adds to printing it.
    const JSONObjectPtr printed = JSONNode::Parse(catalogue->ToJSON()->ToString())->AsObject();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(catalogue->ToJSON()->ToString());
    const double ours = bench::SecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["vs_print"] = ours / PrintSeconds(printed, std::max<int64_t>(3, state.iterations()));
}
BENCHMARK(BM_ToJSON)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    // Declared before the store so that it is destroyed after it: the folder must outlive the
    // store's file.
    platform::testing::TemporaryFolder folder;
    auto store = std::make_unique<platform::KeyValueStore>(folder / "store.db");
    // Set before the first Save, which writes to the current store. Only a raw pointer is handed
    // over; this function keeps ownership.
    platform::KeyValueStore::SetCurrent(store.get());
    auto catalogue = Read(JSONNode::Parse(Text())->AsObject());
    const JSONObjectPtr printed = JSONNode::Parse(catalogue->ToJSON()->ToString())->AsObject();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) catalogue->Save(false);
    const double ours = bench::SecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["vs_print"] = ours / PrintSeconds(printed, std::max<int64_t>(3, state.iterations()));
    // The store is destroyed on return, so the current pointer is cleared first; otherwise it
    // would dangle for whatever runs next.
    platform::KeyValueStore::SetCurrent(nullptr);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

}  // namespace

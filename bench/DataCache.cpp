// What the data cache costs per operation, each against the layer beneath it in the same run:
// - a read that hits the memory layer (GetJSONObject answers from the kept entry, GetJSONArray hands out a deep
//   copy) against a lookup of the same node in a plain hash map ("vs_map");
// - a read that goes to the store (first read of a key in a run: the store's text is parsed into an entry) against
//   the store's own read of that text ("vs_store_read");
// - a write, which replaces the memory entry and writes and commits the store at once, against the store's own
//   write and commit of the same text ("vs_store_write").
// The counters are our time over the baseline's; above 1 is slower.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>

#include "bench/support/Timing.h"
#include "core/data/DataCache.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONObjectPtr;
using Orvane::Services::DevTools::Cache::DataCache;

// One store for the whole run, in a folder removed at exit.
class BenchStore {
public:
    BenchStore() : _store(std::make_unique<platform::KeyValueStore>(_folder / "store.db")) {
        platform::KeyValueStore::SetCurrent(_store.get());
    }
    ~BenchStore() {
        platform::KeyValueStore::SetCurrent(nullptr);
        _store.reset();
    }
    platform::KeyValueStore& Store() { return *_store; }

private:
    platform::testing::TemporaryFolder _folder;
    std::unique_ptr<platform::KeyValueStore> _store;
};

BenchStore g_store;

// A player record of typical size: a few numbers, a date and a list of owned skins.
JSONObjectPtr Record(int variant = 0) {
    std::string text = R"({"coins":)" + std::to_string(1200 + variant) +
                       R"(,"stage":14,"updated":"2026-07-01T12:00:00+00:00","skins":[)";
    for (int i = 0; i < 12; ++i) {
        if (i > 0) text += ',';
        text += "\"skin_";
        text += std::to_string(i);
        text += '"';
    }
    text += "]}";
    return JSONNode::Parse(text)->AsObject();
}

using bench::SecondsPerRun;

double Since(std::chrono::steady_clock::time_point start, int64_t runs) {
    return bench::SecondsSince(start) / static_cast<double>(runs);
}

void BM_MapLookup_Baseline(benchmark::State& state) {
    std::unordered_map<std::string, JSONObjectPtr> map{{"PlayerRecord", Record()}};
    for (auto _ : state) benchmark::DoNotOptimize(map.find("PlayerRecord")->second);
}
BENCHMARK(BM_MapLookup_Baseline);

// Times `read` of the cached record, which answers from the memory layer, against the map lookup ("vs_map").
template <typename Read>
void TimeMemoryHit(benchmark::State& state, Read&& read) {
    DataCache::CacheJSONObject("PlayerRecord", Record());
    std::unordered_map<std::string, JSONObjectPtr> map{{"PlayerRecord", Record()}};
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(read());
    const double ours = Since(start, state.iterations());
    const double baseline = SecondsPerRun([&] { benchmark::DoNotOptimize(map.find("PlayerRecord")->second); },
                                          std::max<int64_t>(100000, state.iterations()));
    state.counters["vs_map"] = ours / baseline;
}

void BM_GetJSONObject_MemoryHit(benchmark::State& state) {
    TimeMemoryHit(state, [] { return DataCache::GetJSONObject("PlayerRecord"); });
}
BENCHMARK(BM_GetJSONObject_MemoryHit);

void BM_GetJSONArray_MemoryHitCopy(benchmark::State& state) {
    TimeMemoryHit(state, [] { return DataCache::GetJSONArray("PlayerRecord"); });
}
BENCHMARK(BM_GetJSONArray_MemoryHitCopy);

void BM_StoreRead_Baseline(benchmark::State& state) {
    DataCache::CacheJSONObject("PlayerRecord", Record());
    for (auto _ : state) benchmark::DoNotOptimize(g_store.Store().GetString("PlayerRecord"));
}
BENCHMARK(BM_StoreRead_Baseline);

void BM_GetJSONObject_FromStore(benchmark::State& state) {
    DataCache::CacheJSONObject("PlayerRecord", Record());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        DataCache::ClearLists();  // every read is the run's first of the key
        benchmark::DoNotOptimize(DataCache::GetJSONObject("PlayerRecord"));
    }
    const double ours = Since(start, state.iterations());
    const double baseline = SecondsPerRun([] { benchmark::DoNotOptimize(g_store.Store().GetString("PlayerRecord")); },
                                          std::max<int64_t>(100000, state.iterations()));
    state.counters["vs_store_read"] = ours / baseline;
}
BENCHMARK(BM_GetJSONObject_FromStore);

// Writes alternate between two records, so that every write changes the stored text and reaches the disk.
void BM_StoreWriteAndCommit_Baseline(benchmark::State& state) {
    const std::string texts[] = {Record()->ToString(), Record(1)->ToString()};
    int64_t i = 0;
    for (auto _ : state) {
        g_store.Store().SetString("Baseline", texts[i++ & 1]);
        g_store.Store().Commit();
    }
}
BENCHMARK(BM_StoreWriteAndCommit_Baseline)->Unit(benchmark::kMicrosecond);

void BM_CacheJSONObject_Write(benchmark::State& state) {
    const JSONObjectPtr records[] = {Record(), Record(1)};
    const std::string texts[] = {records[0]->ToString(), records[1]->ToString()};
    int64_t i = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) DataCache::CacheJSONObject("PlayerRecord", records[i++ & 1]);
    const double ours = Since(start, state.iterations());
    const double baseline = SecondsPerRun(
        [&] {
            g_store.Store().SetString("Baseline", texts[i++ & 1]);
            g_store.Store().Commit();
        },
        std::max<int64_t>(50, state.iterations()));
    state.counters["vs_store_write"] = ours / baseline;
}
BENCHMARK(BM_CacheJSONObject_Write)->Unit(benchmark::kMicrosecond);

}  // namespace

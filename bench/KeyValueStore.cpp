// What the key-value store costs a frame: a write (kept in memory) against a plain map, and the end-of-frame commit of
// 100 changed keys in one transaction against committing each of those writes on its own (a flush per write).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"

namespace {

// One folder for the whole run, removed at exit.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "skydash-bench-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs the string's own writable
        // buffer. The path is kept only once the folder exists.
        if (::mkdtemp(pattern.data())) _path = pattern;
    }
    ~BenchFolder() {
        // With an error code, a failed removal is reported there instead of thrown. An exception
        // leaving this destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    std::filesystem::path File(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// The stores are locals of the benchmark functions, so they are gone before this global removes
// their folder at exit.
BenchFolder g_folder;

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    // Keys(3) gives game.counter.0 to game.counter.2. The names are built ahead of the timed
    // loops, so string building is not measured.
    for (int i = 0; i < count; ++i) keys.push_back("game.counter." + std::to_string(i));
    return keys;
}

void BM_MapAssign_Baseline(benchmark::State& state) {
    std::map<std::string, int64_t, std::less<>> map;
    const auto keys = Keys(100);
    int64_t value = 0;
    for (auto _ : state) {
        // The first pass inserts the keys and later passes overwrite them, so a long run mostly
        // measures lookup and assignment.
        for (const auto& key : keys) map[key] = ++value;
        benchmark::ClobberMemory();
    }
    // The 100 here must follow the count given to Keys, or the rate per write is wrong.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_MapAssign_Baseline);

void BM_Set(benchmark::State& state) {
    platform::KeyValueStore store(g_folder.File("set.db"));
    const auto keys = Keys(100);
    int64_t value = 0;
    for (auto _ : state) {
        // No Commit in this loop, so the time is that of SetInt alone.
        for (const auto& key : keys) store.SetInt(key, ++value);
    }
    state.SetItemsProcessed(state.iterations() * 100);
    // Placed after the timed loop, so its cost is not counted.
    store.DeleteAll();
}
BENCHMARK(BM_Set);

void BM_CommitEachWrite_Baseline(benchmark::State& state) {
    platform::KeyValueStore store(g_folder.File("each.db"));
    const auto keys = Keys(static_cast<int>(state.range(0)));
    int64_t value = 0;
    for (auto _ : state) {
        for (const auto& key : keys) {
            store.SetInt(key, ++value);
            // Committing inside the key loop gives 100 commits per iteration for an argument of
            // 100, where BM_CommitFrame makes one.
            store.Commit();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CommitEachWrite_Baseline)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_CommitFrame(benchmark::State& state) {
    platform::KeyValueStore store(g_folder.File("frame.db"));
    const auto keys = Keys(static_cast<int>(state.range(0)));
    int64_t value = 0;
    for (auto _ : state) {
        // The value keeps rising across iterations: with 100 keys the first pass writes 1 to 100
        // and the second 101 to 200, so each key changes before every commit in a run.
        for (const auto& key : keys) store.SetInt(key, ++value);
        store.Commit();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The argument of 1 shows what a commit costs for a single key. The argument of 100 matches the
// baseline's, so their times compare directly.
BENCHMARK(BM_CommitFrame)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

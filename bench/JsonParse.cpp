// Parsing and printing a ~1 MB document through our JSON model against nlohmann-json's own DOM on the same text; the
// program ends with our/nlohmann time ratios for each operation.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/json/JSON.h"

using Orvane::Libs::JSON::JSON_TEXTMODE;
using Orvane::Libs::JSON::JSONNode;

namespace {

// A catalogue-like document: records with text (some escapes and UTF-8), integers, doubles, booleans, nulls, and
// nested objects and arrays. The same seed always gives the same text.
std::string MakeDocument(size_t targetBytes) {
    // This is the generator's only state and its fixed start value makes the sequence repeatable.
    // It must not be zero, because the shifts and XORs below would then keep it at zero for ever.
    uint64_t state = 0x2545f4914f6cdd1dull;
    auto next = [&state] {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        // Only the returned value is multiplied. The stored state stays the plain shifted one, so
        // the next draw continues from it.
        return state * 0x2545f4914f6cdd1dull;
    };
    auto word = [&next] {
        // Entries are spliced raw between quotes, so each must already be valid inside a JSON
        // string. The last one therefore holds backslash escapes as text, which the parsers have
        // to decode and the printers have to write again.
        static const char* const words[] = {"runner", "skin",  "trail", "tag",   "chest", "\xe5\xae\x9d\xe7\xae\xb1",
                                            "coins",  "daily", "race",  "eagle", "chick", "say \\\"hi\\\"\\n"};
        // The divisor has to match the number of entries in the table. A larger one would read
        // past its end, a smaller one would leave words unused.
        return std::string(words[next() % 12]);
    };
    std::string text = "{\"version\":3,\"items\":[";
    // The size is checked before each record, so the last one is finished whole and the text ends
    // slightly above the target. A target of 0 gives an empty items array.
    for (int i = 0; text.size() < targetBytes; ++i) {
        if (i > 0) text += ',';
        text += "{\"id\":\"item-" + std::to_string(i) + "\",\"name\":\"" + word() + " " + word() + "\"";
        text += ",\"price\":" + std::to_string(static_cast<int64_t>(next() % 100000000));
        // std::to_string prints six decimals, so a draw of 997 becomes 1.000000 and most other
        // draws give a long fraction to parse.
        text += ",\"ratio\":" + std::to_string(static_cast<double>(next() % 1000000) / 997.0);
        text += ",\"active\":" + std::string(next() % 2 ? "true" : "false") + ",\"note\":null";
        text += ",\"tags\":[";
        // The count is drawn once, in the initialiser. It ranges from 0 to 3, so some records
        // carry an empty array.
        for (int t = 0, n = static_cast<int>(next() % 4); t < n; ++t) {
            if (t > 0) text += ',';
            text += '"';
            text += word();
            text += '"';
        }
        text += "],\"stats\":{\"wins\":" + std::to_string(next() % 1000) +
                ",\"best\":" + std::to_string(static_cast<double>(next() % 100000) / 7.0) + ",\"laps\":[";
        for (int l = 0; l < 5; ++l) {
            if (l > 0) text += ',';
            text += std::to_string(next() % 100000);
        }
        // The since value does not fit in 32 bits, so the integer path is exercised with 64-bit
        // numbers too.
        text += "],\"owner\":{\"user\":\"u" + std::to_string(next() % 5000) + "\",\"since\":1700000000123}}}";
    }
    text += "]}";
    return text;
}

const std::string& Document() {
    // Built on the first call and shared afterwards, so both libraries work on the same text.
    static const std::string text = MakeDocument(1 << 20);
    return text;
}

void BM_Parse_Ours(benchmark::State& state) {
    // The result is a temporary, so releasing it falls inside the timed loop along with the
    // parsing.
    for (auto _ : state) benchmark::DoNotOptimize(JSONNode::Parse(Document()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_Parse_Ours)->Unit(benchmark::kMillisecond);

void BM_Parse_Nlohmann(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(Document()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_Parse_Nlohmann)->Unit(benchmark::kMillisecond);

void BM_Print_Ours(benchmark::State& state) {
    // Parsed once before the loop, which keeps parsing out of the printing time.
    auto doc = JSONNode::Parse(Document());
    for (auto _ : state) benchmark::DoNotOptimize(doc->ToString());
    // Counts the source text's bytes, not those printed, so that both printers' throughputs share
    // one scale.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_Print_Ours)->Unit(benchmark::kMillisecond);

void BM_Print_Nlohmann(benchmark::State& state) {
    auto doc = nlohmann::json::parse(Document());
    for (auto _ : state) benchmark::DoNotOptimize(doc.dump());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_Print_Nlohmann)->Unit(benchmark::kMillisecond);

void BM_PrintIndented_Ours(benchmark::State& state) {
    auto doc = JSONNode::Parse(Document());
    for (auto _ : state) benchmark::DoNotOptimize(doc->ToString(JSON_TEXTMODE::Indent, 2));
}
BENCHMARK(BM_PrintIndented_Ours)->Unit(benchmark::kMillisecond);

void BM_PrintIndented_Nlohmann(benchmark::State& state) {
    auto doc = nlohmann::json::parse(Document());
    // The indent of 2 matches the one given to our printer, so both lay out the same nesting.
    for (auto _ : state) benchmark::DoNotOptimize(doc.dump(2));
}
BENCHMARK(BM_PrintIndented_Nlohmann)->Unit(benchmark::kMillisecond);

// The console report, plus the time of each benchmark kept to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // With repetitions, the median stands for the benchmark.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            // The key is the bare function name, which main looks up. A later report overwrites an
            // earlier one, so with repetitions the median, reported after the single runs, is what
            // remains. Times are in each benchmark's own unit, so both halves of a pair must keep
            // the same Unit.
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // This first use also builds the document, before any benchmark starts.
    std::printf("document: %zu bytes\n", Document().size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* operation : {"Parse", "Print", "PrintIndented"}) {
        auto ours = reporter.times.find(std::string("BM_") + operation + "_Ours");
        auto theirs = reporter.times.find(std::string("BM_") + operation + "_Nlohmann");
        // A command-line filter can leave out either half of a pair. Such an operation gets no
        // ratio, and a zero baseline is never divided by.
        if (ours == reporter.times.end() || theirs == reporter.times.end() || theirs->second <= 0) continue;
        // For example, 12 ms against 8 ms prints 1.50, meaning ours takes half as long again.
        std::printf("ratio %-14s ours/nlohmann = %.2f\n", operation, ours->second / theirs->second);
    }
    benchmark::Shutdown();
    return 0;
}

// What a flush of the offline request pool costs against a loopback HTTPS server: the wall time per re-sent request
// against one back-office post of the same request in the same run, and how many bytes of the stored list are written
// per request removed (the whole list is stored again after every removal, so this grows with the pool).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/APIRequest.h"
#include "backend/DataLoader.h"
#include "backend/RequestHandler.h"
#include "backend/RequestsPool.h"
#include "backend/WorkspaceSettings.h"
#include "core/data/DataCache.h"
#include "tests/backend/LoaderRun.h"

namespace {

using Clock = std::chrono::steady_clock;
using Orvane::Services::Backend::APIRequest;
using Orvane::Services::Backend::DataLoader;
using Orvane::Services::Backend::RequestHandler;
using Orvane::Services::Backend::RequestsPool;
using Orvane::Services::Backend::WorkspaceSettings;
using Orvane::Services::DevTools::Cache::DataCache;

constexpr const char* kRoute = "/admin/shop/grant";
constexpr const char* kParameters = R"({"product":"p1","amount":1,"reason":"offline purchase"})";
// Single posts timed next to each flush, so that the ratio compares figures taken under the same load.
constexpr int kPostsPerIteration = 10;

// The backend run of the backend tests (certificates, settings, start-up), with a member session open and the server
// answering the pooled route.
class PoolRun final : public backendtest::LoaderRunFixture {
public:
    PoolRun() : LoaderRunFixture(R"([{"environment":"PRODUCTION","requestTimeout":5000}])") {
        OpenMember();
        AnswerAt(kRoute, R"({"status":1})");
    }
    void TestBody() override {}

    // Steps frames as the host does until the promise settles, calling `afterFrame` after each one. Whether it
    // resolved, or nullopt for a rejection or a run past the limit.
    template <class T, class AfterFrame>
    std::optional<T> Run(const platform::Promise<T>& promise, AfterFrame afterFrame) {
        auto value = std::make_shared<std::optional<T>>();
        auto settled = std::make_shared<bool>(false);
        promise.Then([value, settled](const T& result) {
            *value = result;
            *settled = true;
        });
        promise.Catch([settled](std::exception_ptr) { *settled = true; });
        const auto deadline = Clock::now() + std::chrono::minutes(2);
        auto* curl = dynamic_cast<platform::CurlHttpClient*>(&runtime->Http());
        while (!*settled && Clock::now() < deadline) {
            host().RunFrame();
            afterFrame();
            if (*settled) break;
            if (curl) curl->Wait(std::chrono::milliseconds(2));
        }
        return *value;
    }
};

std::shared_ptr<APIRequest> PoolableRequest() {
    return std::make_shared<APIRequest>(kRoute, backendtest::Object(kParameters), true);
}

// Seconds spent on `count` back-office posts of the pooled request, one after another; nullopt when one failed.
std::optional<double> TimePosts(PoolRun& run, int count) {
    const auto environment = WorkspaceSettings::GetEnvironment();
    double seconds = 0;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        auto posted = run.Run(
            RequestHandler::PostAsAdmin(kRoute, backendtest::Object(kParameters), true, false, nullptr, environment),
            [] {});
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        if (!posted) return std::nullopt;
    }
    return seconds;
}

void BM_PostAsAdmin_Baseline(benchmark::State& state) {
    PoolRun run;
    double seconds = 0;
    for (auto _ : state) {
        const auto posted = TimePosts(run, 1);
        if (!posted) {
            state.SkipWithError("the post failed");
            return;
        }
        seconds += *posted;
        state.SetIterationTime(*posted);
    }
    state.counters["us_per_request"] = seconds * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PostAsAdmin_Baseline)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Flush(benchmark::State& state) {
    const auto size = static_cast<size_t>(state.range(0));
    PoolRun run;
    RequestsPool& pool = DataLoader::REQUESTS_POOL();
    double flushSeconds = 0;
    double postSeconds = 0;
    int64_t storedBytes = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < size; ++i) pool.AddRequest(PoolableRequest());
        const auto posted = TimePosts(run, kPostsPerIteration);
        if (!posted) {
            state.SkipWithError("a single post failed");
            return;
        }
        postSeconds += *posted;

        // Each removal stores the whole remaining list; the length of the stored text is read after every frame in
        // which the pool shrank, off the clock. A removal triggers the next request's post, whose answer takes at
        // least one more frame, so no frame holds two removals, which would hide a written text.
        size_t left = pool.Requests().size();
        bool twoInOneFrame = false;
        Clock::duration reading{};
        const auto start = Clock::now();
        const auto flushed = run.Run(pool.Flush(false), [&] {
            const size_t now = pool.Requests().size();
            if (now == left) return;
            const auto readStart = Clock::now();
            twoInOneFrame = twoInOneFrame || left - now > 1;
            left = now;
            storedBytes += static_cast<int64_t>(DataCache::GetData(RequestsPool::CACHE_KEY).value_or("").size());
            reading += Clock::now() - readStart;
        });
        const double seconds = std::chrono::duration<double>(Clock::now() - start - reading).count();
        if (!flushed || !*flushed || !pool.Requests().empty()) {
            state.SkipWithError("the flush did not send every request");
            return;
        }
        if (twoInOneFrame) {
            state.SkipWithError("two removals in one frame: a stored text went uncounted");
            return;
        }
        flushSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double requests = static_cast<double>(state.iterations()) * static_cast<double>(size);
    const double perRequest = flushSeconds / requests;
    const double perPost = postSeconds / (static_cast<double>(state.iterations()) * kPostsPerIteration);
    state.counters["us_per_request"] = perRequest * 1e6;
    state.counters["vs_one_post"] = perRequest / perPost;
    state.counters["store_bytes_per_removal"] = static_cast<double>(storedBytes) / requests;
}
BENCHMARK(BM_Flush)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

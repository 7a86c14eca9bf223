/*
 * Fetches an address in a main-thread routine and writes the body into the data folder, reporting
 * the outcome through a promise. Download starts the routine and returns at once; the routine
 * waits for the response, then checks it, then writes, and it settles the promise once on
 * whichever path it takes.
 */
#include "core/web/FileDownload.h"

#include <exception>
#include <span>
#include <stdexcept>
#include <utility>

#include "core/engine/MainThreadExecutor.h"
#include "core/web/PendingResponse.h"
#include "platform/files/DataFolder.h"
#include "platform/net/HttpErrors.h"

namespace Orvane::Tools::Web {

platform::Promise<void> FileDownload::Download(const std::string& url, const std::filesystem::path& relativePath,
                                               int64_t timeoutMs) {
    platform::Promise<void> promise;
    Engine::MainThreadExecutor::ExecuteRoutine(DownloadRoutine(url, relativePath, promise, timeoutMs));
    return promise;
}

// The arguments are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
platform::Routine FileDownload::DownloadRoutine(std::string url, std::filesystem::path relativePath,
                                                platform::Promise<void> promise, int64_t timeoutMs) {
    const PendingResponse pending(platform::HttpRequest::Get(url).WithTimeout(timeoutMs));
    platform::WaitUntil arrived = pending.Arrived();
    co_await std::move(arrived);
    const platform::HttpResponse& response = pending.Response();
    std::string failure = response.error;
    // A transport error keeps its own text; the status is judged only without one. So 204 passes,
    // while 302 and 404 become failures.
    if (failure.empty() && (response.status < 200 || response.status >= 300)) {
        failure = platform::HttpErrors::StatusText(response.status);
    }
    if (!failure.empty()) {
        promise.Reject(std::make_exception_ptr(std::runtime_error(failure)));
        co_return;
    }
    try {
        platform::DataFolder& folder = platform::DataFolder::Current();
        // A bare "a.bin" has no parent to create, while "packs/a.bin" needs "packs" first.
        if (relativePath.has_parent_path()) folder.CreateDirectories(relativePath.parent_path());
        folder.WriteBytes(relativePath, std::span<const uint8_t>(response.body.data(), response.body.size()));
    } catch (...) {
        promise.Reject(std::current_exception());
        co_return;
    }
    promise.Resolve();
}

}  // namespace Orvane::Tools::Web

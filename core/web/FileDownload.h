#pragma once
// A download of an address into a file of the run's data folder. The file appears only when the whole body arrived
// with a 2xx status: the body is written under a temporary name beside the file and renamed into place, so an error
// status, a cut-off body, a time-out or an abort leaves no file, and a file that exists is always complete. Failures
// reject with the HTTP client's text; a redirect is not followed and rejects with its status text. The path is
// confined to the data folder.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/web/WebRequest.h"
#include "platform/async/Promise.h"
#include "platform/routine/Routine.h"

namespace Orvane::Tools::Web {

class FileDownload {
public:
    FileDownload() = delete;

    // The exchange runs on the main-thread executor, as WebRequest's do.
    static platform::Promise<void> Download(const std::string& url, const std::filesystem::path& relativePath,
                                            int64_t timeoutMs = WebRequest::DownloadTimeoutMs);
    static platform::Routine DownloadRoutine(std::string url, std::filesystem::path relativePath,
                                             platform::Promise<void> promise,
                                             int64_t timeoutMs = WebRequest::DownloadTimeoutMs);
};

}  // namespace Orvane::Tools::Web

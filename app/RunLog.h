#pragma once
// The data folder's skydash.log as one run of `skydash play` writes it: the run opens with a line naming the wall
// time, the seed and the options, and every line after carries the run's virtual time, so that runs sharing the
// file can be told apart. The file is bounded by the log itself (platform/log).

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/loop/Host.h"

namespace app {

class RunLog {
public:
    // Opens the file and writes the run's first line.
    RunLog(const std::filesystem::path& file, uint64_t seed, const std::string& options);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // Stamps the lines with the host's virtual time from its next frame on; the stamp stays at the last frame's
    // time once the host is gone.
    static void Follow(platform::Host& host);
};

}  // namespace app

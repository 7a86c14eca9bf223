#pragma once
// The channel's game configuration as the red-envelope feature reads it: one request for the parameters, then
// each looked-up value kept for the rest of the run, trimmed, with a default for what the channel leaves blank.

#include <functional>
#include <map>
#include <string>

namespace HongbaoStarter {

class PlatformUtil {
public:
    PlatformUtil() = delete;

    // Asks the channel for its configuration (always version 1); `callback` gets whether it arrived. A callback
    // still waiting when a new request replaces it is answered false at once, so no caller waits for ever.
    static void GetGameConfigs(std::function<void(bool)> callback, int version = 1);
    // The parameter's value; `defValue` before the configuration has answered and for a blank value.
    static std::string GetGameParamValue(const std::string& key, const std::string& defValue);

    // Whether an answer has arrived in this run; the values looked up since (both belong to one run).
    static bool& IsGameParamsGot();
    static std::map<std::string, std::string>& GameConfigs();
};

}  // namespace HongbaoStarter

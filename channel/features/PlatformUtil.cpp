/*
 * Requests the channel's configuration and answers lookups from a map that fills key by key on
 * first use. GetGameConfigs marks the state as unanswered; the channel's reply then clears the
 * map, opens lookups and answers the waiting callback. Until that reply, GetGameParamValue hands
 * back the caller's default and stores nothing. The accessors return references into one shared
 * run state, so a caller can also change it.
 */
#include "channel/features/PlatformUtil.h"

#include <fmt/format.h>

#include <utility>

#include "channel/bridge/core/CoreManager.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/loop/RunState.h"

namespace HongbaoStarter {
namespace {

constexpr const char* kMarks = "@@@@@@@@@@@@@@@@@@";

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r\n");
    // Both ends are inclusive, hence the + 1: " 12 " gives first 1 and last 2, so two characters,
    // "12".
    return text.substr(first, last - first + 1);
}

struct ConfigState {
    bool got = false;
    std::map<std::string, std::string> values;
    std::function<void(bool)> pending;
};
platform::RunState<ConfigState> s_state;

bool InEditor() {
    return platform::Device::HasCurrent() &&
           platform::Device::Current().GetInstallMode() == platform::InstallMode::Editor;
}

}  // namespace

bool& PlatformUtil::IsGameParamsGot() {
    return s_state.Get().got;
}

std::map<std::string, std::string>& PlatformUtil::GameConfigs() {
    return s_state.Get().values;
}

void PlatformUtil::GetGameConfigs(std::function<void(bool)> callback, int /*version*/) {
    // The new callback is in place before the old one is answered, so code run by the old one
    // already sees the new request's state.
    std::function<void(bool)> replaced = std::exchange(s_state.Get().pending, std::move(callback));
    IsGameParamsGot() = false;
    if (replaced) replaced(false);
    Zq::CoreManager::Instance().InitGameConfig(1, [](bool succeeded) {
        GameConfigs().clear();
        // Set on a failed reply too: lookups then still ask the channel for each key and fall back
        // to the default.
        IsGameParamsGot() = true;
        std::function<void(bool)> answer = std::exchange(s_state.Get().pending, nullptr);
        if (answer) answer(succeeded);
    });
}

std::string PlatformUtil::GetGameParamValue(const std::string& key, const std::string& defValue) {
    if (!IsGameParamsGot()) return defValue;
    if (auto found = GameConfigs().find(key); found != GameConfigs().end()) {
        platform::Log::Debug(fmt::format("{}GetGameParamValue({}): value={} ", kMarks, key, found->second));
        return found->second;
    }
    if (InEditor()) {
        platform::Log::Debug(fmt::format("{}GetGameParamValue({}): defaultValue={} ", kMarks, key, defValue));
        GameConfigs()[key] = defValue;
        return defValue;
    }
    const std::string value = Trimmed(Zq::CoreManager::Instance().GetConfigValue(key));
    if (value.empty()) {
        platform::Log::Debug(
            fmt::format("{}GetGameParamValue({}): getValue={}, set to defaultValue={} ", kMarks, key, value, defValue));
        // The default becomes the key's stored value, so a later call with a different default
        // still gets this one until the next reply clears the map.
        GameConfigs()[key] = defValue;
        return defValue;
    }
    platform::Log::Debug(fmt::format("{}GetGameParamValue({}): getValue={} ", kMarks, key, value));
    GameConfigs()[key] = value;
    return value;
}

}  // namespace HongbaoStarter

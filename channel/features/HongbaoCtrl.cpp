#include "channel/features/HongbaoCtrl.h"

#include <string>
#include <utility>

#include "channel/bridge/core/CoreManager.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

namespace HongbaoStarter {
namespace {

constexpr const char* kMarks = "@@@@@@@@@";

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void HongbaoCtrl::CheckShowHongbao(std::function<void()> handlerBack) {
    Zq::CoreManager::Instance().InitGameConfig(1, [handlerBack = std::move(handlerBack)](bool succeeded) {
        Zq::CoreManager& core = Zq::CoreManager::Instance();
        if (succeeded) {
            // A missing or blank value is the default "0": the feature stays off.
            const std::string trimmed = Trimmed(core.GetConfigValue("hbsh"));
            const std::string value = trimmed.empty() ? std::string("0") : trimmed;
            platform::Log::Debug(fmt::format("{}hbsh = {}", kMarks, value));
            isEnable = value == "1";
        } else {
            const std::string buyUserId = core.GetBuyUserId();
            platform::Log::Debug(fmt::format("{}GetBuyUserId = {}", kMarks, buyUserId));
            isEnable = buyUserId == "default";
        }
        platform::Log::Debug(fmt::format("{}HongbaoCtrl.isEnable = {}", kMarks, isEnable ? "True" : "False"));
        if (isEnable) platform::Log::Debug(fmt::format("{}HongbaoCtrl 开始累计在线时长 ", kMarks));
        ShowHongbaoWin(handlerBack);
    });
}

void HongbaoCtrl::ShowHongbaoWin(std::function<void()> handlerBack) {
    platform::Log::Debug(fmt::format("{}ShowHongbaoWin {}", kMarks, isEnable ? "True" : "False"));
    // This edition has no envelope window to hand the continuation to, so it runs at once.
    if (handlerBack) handlerBack();
}

}  // namespace HongbaoStarter

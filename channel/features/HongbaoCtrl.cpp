/*
 * Settles whether the red-envelope feature is on, then sends each window request either to
 * HongbaoUIs or straight to the caller's continuation. CheckShowHongbao sets isEnable inside the
 * configuration callback, starts the play-time counter when it is on, and ends in ShowHongbaoWin.
 * Until that callback has run, ShowTixianWin merely runs its continuation.
 */
#include "channel/features/HongbaoCtrl.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "channel/bridge/core/CoreManager.h"
#include "channel/features/HongBaoTimeCtrl.h"
#include "channel/features/HongbaoData.h"
#include "channel/features/HongbaoUIs.h"
#include "channel/features/HongbaoWin.h"
#include "channel/features/PlatformUtil.h"
#include "channel/features/TixianWin.h"
#include "platform/log/Log.h"

namespace HongbaoStarter {
namespace {

constexpr const char* kMarks = "@@@@@@@@@";

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void HongbaoCtrl::CheckShowHongbao(std::function<void()> handlerBack) {
    // The callback owns the continuation, so it stays valid after this function returns.
    PlatformUtil::GetGameConfigs([handlerBack = std::move(handlerBack)](bool succeeded) {
        if (succeeded) {
            const std::string value = PlatformUtil::GetGameParamValue("hbsh", "0");
            platform::Log::Debug(fmt::format("{}hbsh = {}", kMarks, value));
            // Only the exact text "1" switches the feature on; "true" or "01" leaves it off.
            isEnable = value == "1";
        } else {
            const std::string buyUserId = Zq::CoreManager::Instance().GetBuyUserId();
            platform::Log::Debug(fmt::format("{}GetBuyUserId = {}", kMarks, buyUserId));
            isEnable = buyUserId == "default";
        }
        platform::Log::Debug(fmt::format("{}HongbaoCtrl.isEnable = {}", kMarks, BoolText(isEnable)));
        if (isEnable) {
            platform::Log::Debug(fmt::format("{}HongbaoCtrl 开始累计在线时长 ", kMarks));
            HongBaoTimeCtrl::inst().StarTotalTime();
        }
        ShowHongbaoWin(handlerBack);
    });
}

void HongbaoCtrl::ShowHongbaoWin(std::function<void()> handlerBack) {
    platform::Log::Debug(fmt::format("{}ShowHongbaoWin {}", kMarks, BoolText(isEnable)));
    // The flag is read on each call, so a claim made since the last one is respected.
    if (isEnable && !HongbaoData::inst().gotNewUserHongbao) {
        HongbaoUIs::inst().Show<HongbaoWin>(std::move(handlerBack), 0);
        return;
    }
    // Calling an empty std::function throws, and the default argument of CheckShowHongbao is null.
    if (handlerBack) handlerBack();
}

void HongbaoCtrl::ShowTixianWin(std::function<void()> handlerBack) {
    if (isEnable) {
        HongbaoUIs::inst().Show<TixianWin>(std::move(handlerBack), 0);
        return;
    }
    if (handlerBack) handlerBack();
}

}  // namespace HongbaoStarter

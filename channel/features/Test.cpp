/*
 * Drives a test scene through named button events and two signal subscriptions. The constructor
 * registers the button handlers. OnStart subscribes to the windows' show and hide signals before
 * it asks HongbaoCtrl for a check, so a window opened by that check is already being listened for.
 * The subscription ids stay in the component until OnDestroy returns them.
 */
#include "channel/features/Test.h"

#include <array>

#include "channel/bridge/core/CoreManager.h"
#include "channel/features/HongbaoCtrl.h"
#include "channel/features/HongbaoFloatTips.h"
#include "channel/features/HongbaoUIs.h"
#include "marketing/OrvanerChecker.h"
#include "platform/log/Log.h"
#include "platform/loop/RunState.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/KeyValueStore.h"

namespace HongbaoStarter {
namespace {

constexpr std::array<const char*, 3> kTips{"fasdfasdfasdfsfadsfasdfa", "金额不足30元",
                                           "金额不足30元\nasdfadsfasdfa\n发送到发"};
constexpr double kTipSeconds = 2;

platform::RunState<int> s_index;

}  // namespace

void Test::Reflect(platform::TypeBuilder<Test>& /*type*/) {}

Test::Test() {
    // The string is the name a scene button calls, so it has to change together with the scene.
    OnEventMethod("OnClickButtonReset", [this] { OnClickButtonReset(); });
    OnEventMethod("OnClickButtonCheck", [this] { OnClickButtonCheck(); });
    OnEventMethod("OnClickButtonTixian", [this] { OnClickButtonTixian(); });
    OnEventMethod("OnClickButtonTip", [this] { OnClickButtonTip(); });
}

int& Test::index() {
    return s_index.Get();
}

void Test::OnStart() {
    _shown = HongbaoUIs::onHongbaoUIShow().AddListener([] { platform::Log::Info("!!!!222!!!!"); });
    _hidden = HongbaoUIs::onHongbaoUIHide().AddListener([] { platform::Log::Info("!!!!!!!!!!!!!"); });
    platform::Log::Info("@@@@@@@@@ CheckShowHongbao");
    HongbaoCtrl::CheckShowHongbao([] { platform::Log::Info("@@@@@@@@@ CheckShowHongbao Back"); });
}

void Test::OnDestroy() {
    // An id is only meaningful to the signal that issued it, so the two must not be swapped.
    HongbaoUIs::onHongbaoUIShow().RemoveListener(_shown);
    HongbaoUIs::onHongbaoUIHide().RemoveListener(_hidden);
}

void Test::OnClickButtonReset() {
    // Wiping every saved value of the player is for the staff's own installs and accounts.
    if (!OrvanerChecker::IsOrvaner(Zq::CoreManager::Instance().GetLsn())) {
        platform::Log::Warning("The store reset is for staff installs only; nothing was deleted");
        return;
    }
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    // This clears the whole current store, not just the envelope data: the date and shown flags
    // that VivoCenterPanelController keeps there go too.
    store.DeleteAll();
    store.Commit();
}

void Test::OnClickButtonCheck() {
    platform::Log::Info("@@@@@@@== CheckShowHongbao");
    HongbaoCtrl::CheckShowHongbao([] { platform::Log::Info("@@@@@@@== CheckShowHongbao Back"); });
}

void Test::OnClickButtonTixian() {
    platform::Log::Info("@@@@@@@@@ ShowTixianWin");
    HongbaoCtrl::ShowTixianWin([] { platform::Log::Info("@@@@@@@@@ ShowTixianWin Back"); });
}

void Test::OnClickButtonTip() {
    int& next = index();
    // The message is shown before the step, so the indices run 0, 1, 2 and then (2 + 1) % 3 = 0.
    // The lookup is unchecked: code that writes through index() must keep the value within 0 to 2.
    HongbaoFloatTips::Show(kTips[static_cast<size_t>(next)], kTipSeconds);
    next = (next + 1) % static_cast<int>(kTips.size());
}

}  // namespace HongbaoStarter

SKYDASH_REGISTER_COMPONENT(HongbaoStarter::Test);

/*
 * Fills the withdrawal window from the current balance and answers its buttons. OnCreate wires the
 * clicks once, while Show rewrites the texts at each opening. The withdraw button turns the
 * balance into a floating message, and the rules button builds a web address from the settings and
 * the app id.
 */
#include "channel/features/TixianWin.h"

#include "channel/bridge/core/CoreManager.h"
#include "channel/features/HongbaoData.h"
#include "channel/features/HongbaoFloatTips.h"
#include "channel/features/HongbaoSettings.h"
#include "channel/features/HongbaoUIs.h"
#include "channel/features/YuanText.h"
#include "platform/net/PercentEncoding.h"
#include "platform/reflect/Reflect.h"

namespace HongbaoStarter {
namespace {

void Wire(const platform::Ref<platform::Button>& button, std::function<void()> handler) {
    // A reference with no live button is skipped, so a layout may leave a button out.
    if (platform::Button* live = button.Get()) live->onClick.AddListener(std::move(handler));
}

}  // namespace

void TixianWin::Reflect(platform::TypeBuilder<TixianWin>& type) {
    type.Base<HongbaoUI>()
        .Field("txtAmount", &TixianWin::txtAmount)
        .Field("txtUserId", &TixianWin::txtUserId)
        .Field("txtTixianJine", &TixianWin::txtTixianJine)
        .Field("txtDesc", &TixianWin::txtDesc)
        .Field("btnJine", &TixianWin::btnJine)
        .Field("btnClose", &TixianWin::btnClose)
        .Field("btnSugg", &TixianWin::btnSugg)
        .Field("btnDesc", &TixianWin::btnDesc)
        .Field("btnTixian", &TixianWin::btnTixian);
}

void TixianWin::OnCreate() {
    // The clicks are wired here and not in Show, because a window shown again would otherwise gain
    // a second listener per button and answer each click twice.
    HongbaoUI::OnCreate();
    Wire(btnClose, [this] { OnClick_ButtonClose(); });
    Wire(btnSugg, [this] { OnClick_ButtonSugg(); });
    Wire(btnDesc, [this] { OnClick_ButtonDesc(); });
    Wire(btnTixian, [this] { OnClick_ButtonTixian(); });
}

void TixianWin::Show(std::function<void()> back, int t) {
    // The callback is moved into the base class, so back must not be used after this line.
    HongbaoUI::Show(std::move(back), t);
    if (platform::Text* text = txtAmount.Get())
        text->SetText(YuanText::Fixed(HongbaoData::inst().hongbaoAmount) + "元");
    if (platform::Text* text = txtUserId.Get()) text->SetText("用户ID：" + Zq::CoreManager::Instance().GetLsn());
    if (platform::Toggle* toggle = btnJine.Get()) toggle->SetIsOn(true);
    // Formatted once so that the amount label and the sentence below it quote the same figure.
    const std::string cash = YuanText::Short(HongbaoData::TIXIAN_CASH);
    if (platform::Text* text = txtTixianJine.Get()) text->SetText(cash + "元");
    if (platform::Text* text = txtDesc.Get()) text->SetText(YuanText::In("余额满{0}元即可提现", cash));
}

void TixianWin::OnClick_ButtonClose() {
    HongbaoUIs::inst().Hide(*this);
}

void TixianWin::OnClick_ButtonSugg() {
    Zq::CoreManager::Instance().OpenFeedback();
}

std::string TixianWin::RulesAddress() {
    // The host is used as configured and the path brings its own leading slash. Only the app id is
    // encoded: a raw & in it would end the appid parameter early.
    return HongbaoSettings::Shared().CashWebHost +
           "/tx/txsm.html?appid=" + platform::PercentEncoded(Zq::CoreManager::Instance().GetAppid());
}

void TixianWin::OnClick_ButtonDesc() {
    Zq::CoreManager::Instance().OpenActivityWeb(RulesAddress(), "提现说明");
}

std::string TixianWin::TixianMessage() {
    // The comparison is strict, so a balance exactly equal to TIXIAN_CASH already gets the
    // configured text and not the shortfall.
    if (HongbaoData::inst().hongbaoAmount < HongbaoData::TIXIAN_CASH) {
        return YuanText::In("余额不足{0}元", YuanText::Short(HongbaoData::TIXIAN_CASH));
    }
    return HongbaoSettings::Shared().TixianClosedText;
}

void TixianWin::OnClick_ButtonTixian() {
    // The message is worked out at the click, so it follows a balance that changed while the
    // window was open.
    HongbaoFloatTips::Show(TixianMessage(), kTipSeconds);
}

}  // namespace HongbaoStarter

SKYDASH_REGISTER_COMPONENT(HongbaoStarter::TixianWin);

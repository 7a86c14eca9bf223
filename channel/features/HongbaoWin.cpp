/*
 * Shows one envelope and pays it into the stored balance when the claim button is pressed. Show
 * picks the kind, works out the amount and keeps it in _show_hongbao; OnClick_ButtonClaim pays
 * that kept amount, so the player receives the sum that was displayed. Node envelopes take their
 * position from HongBaoTimeCtrl, which moves on by one after a claim. Amounts are held in fen and
 * turned into yuan only for text.
 */
#include "channel/features/HongbaoWin.h"

#include <fmt/format.h>

#include "channel/features/HongBaoTimeCtrl.h"
#include "channel/features/HongbaoUIs.h"
#include "channel/features/TimeData.h"
#include "channel/features/TixianWin.h"
#include "channel/features/YuanText.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace HongbaoStarter {
namespace {

// In fen, so 2500 is 25元: from this balance on, a node pays its smaller amount.
constexpr HongbaoData::Fen kMiniFrom = 2500;

const char* KindName(bool isnew) {
    return isnew ? "new-user" : "node";
}

}  // namespace

void HongbaoWin::Reflect(platform::TypeBuilder<HongbaoWin>& type) {
    type.Base<HongbaoUI>()
        .Field("txtAmount", &HongbaoWin::txtAmount)
        .Field("title", &HongbaoWin::title)
        .Field("btnClaim", &HongbaoWin::btnClaim);
}

void HongbaoWin::OnCreate() {
    HongbaoUI::OnCreate();
    _timeData = TimeData::Shared();
    if (platform::Button* claim = btnClaim.Get()) claim->onClick.AddListener([this] { OnClick_ButtonClaim(); });
}

// Both limits are exclusive: 2499 fen still gives MaxFen, 2500 gives MiniFen, and a balance that
// has reached TIXIAN_CASH gives 0.
HongbaoData::Fen HongbaoWin::NodeAmount(const TimeNodesInfo& node, HongbaoData::Fen balance) {
    if (balance < kMiniFrom) return node.MaxFen();
    if (balance < HongbaoData::TIXIAN_CASH) return node.MiniFen();
    return 0;
}

void HongbaoWin::Show(std::function<void()> back, int t) {
    // The state before this call is kept for the log at the end, which is written only when the
    // window was closed or its kind or node changed; showing the same envelope again adds no line.
    const bool wasOpen = IsOpen();
    const bool wasNew = isnew;
    const int wasNode = _node;
    // Must come before the node check: the continuation has to be stored for the Hide(true) below
    // to run it.
    HongbaoUI::Show(std::move(back), t);
    HongbaoData& data = HongbaoData::inst();
    if (t == 0) {
        isnew = true;
        if (platform::Text* text = title.Get()) text->SetText("新人红包");
        _show_hongbao = HongbaoData::NEW_USER_HONGBAO;
    } else {
        isnew = false;
        _node = HongBaoTimeCtrl::__TimeNodes();
        const auto& nodes = _timeData->_listTimeNodes;
        // With no node left at this position the window closes at once and runs the continuation,
        // so the caller's flow goes on without an envelope.
        if (_node < 0 || _node >= static_cast<int>(nodes.size())) {
            Hide(true);
            return;
        }
        if (platform::Text* text = title.Get()) text->SetText("奖励红包");
        _show_hongbao = NodeAmount(nodes[static_cast<size_t>(_node)], data.hongbaoAmount);
        data._USER_HONGBAO = _show_hongbao;
    }
    if (platform::Text* text = txtAmount.Get()) text->SetText(YuanText::Fixed(_show_hongbao) + "元");
    if (!wasOpen || wasNew != isnew || wasNode != _node) {
        platform::Log::Infof("Red envelope shown: {} {}元, balance {}元", KindName(isnew),
                             YuanText::Fixed(_show_hongbao), YuanText::Fixed(data.hongbaoAmount));
    }
}

void HongbaoWin::OnClick_ButtonClaim() {
    // A press that reaches a closed window (a second tap on the same frame) pays nothing.
    if (!IsOpen()) return;
    HongbaoData& data = HongbaoData::inst();
    data.hongbaoAmount = StoredRecord::Add(data.hongbaoAmount, _show_hongbao);
    data.gotNewUserHongbao = true;
    // The new balance is saved before any window changes, so the withdrawal window opens on the
    // updated record.
    data.Save();
    platform::Log::Infof("Red envelope claimed: {} {}元, balance {}元", KindName(isnew), YuanText::Fixed(_show_hongbao),
                         YuanText::Fixed(data.hongbaoAmount));
    HongbaoUIs& canvas = HongbaoUIs::inst();
    // The continuation goes on to the withdrawal window, which runs it when it closes; this window closes without.
    std::function<void()> back = std::exchange(handlerBack, nullptr);
    // The withdrawal window is opened before this one closes. While it is open the canvas sees a
    // window open throughout, so neither the hide nor the show signal fires during the switch.
    canvas.Show<TixianWin>(std::move(back), 0);
    canvas.Hide(*this);
    // Only a node envelope uses up a node; claiming the new-user envelope leaves the position as
    // it was.
    if (!isnew) HongBaoTimeCtrl::__TimeNodes(HongBaoTimeCtrl::__TimeNodes() + 1);
}

}  // namespace HongbaoStarter

SKYDASH_REGISTER_COMPONENT(HongbaoStarter::HongbaoWin);

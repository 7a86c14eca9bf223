#pragma once
// The envelope window: the new-user envelope (kind 0, always 8.88元) or the envelope of the next play-time node
// (any other kind), whose amount depends on the balance. One press claims it: the balance grows, the withdrawal
// window opens with this window's continuation, and this window closes without running it, so the continuation
// runs once, when the withdrawal window closes. A second press finds the window closed and pays nothing.

#include <memory>

#include "channel/features/HongbaoData.h"
#include "channel/features/HongbaoUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class TimeData;
struct TimeNodesInfo;

namespace HongbaoStarter {

class HongbaoWin : public HongbaoUI {
public:
    static void Reflect(platform::TypeBuilder<HongbaoWin>& type);

    void Show(std::function<void()> handlerBack, int t) override;
    void OnClick_ButtonClaim();

    // The amount of a node envelope at this balance: max_amount below 25元, mini_amount below 30元, else nothing.
    static HongbaoData::Fen NodeAmount(const TimeNodesInfo& node, HongbaoData::Fen balance);

    bool IsNew() const { return isnew; }
    HongbaoData::Fen ShownAmount() const { return _show_hongbao; }

protected:
    void OnCreate() override;

private:
    platform::Ref<platform::Text> txtAmount;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Button> btnClaim;
    std::shared_ptr<TimeData> _timeData;
    HongbaoData::Fen _show_hongbao = HongbaoData::NEW_USER_HONGBAO;
    bool isnew = true;
    int _node = 0;
};

}  // namespace HongbaoStarter

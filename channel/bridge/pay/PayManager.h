#pragma once
// The channel SDK's pay facade, as far as the game uses it: the channel's exit dialog (or the game's own exit
// panels), its more-games page, the market page and the rating page.

#include <string>

#include "channel/bridge/SceneSingleton.h"
#include "channel/bridge/pay/PayAndroid.h"
#include "channel/bridge/pay/PayBase.h"

namespace Zq {

class PayManager : public SceneSingleton<PayManager, PayBase> {
public:
    bool IsSupportExit() { return Api().IsSupportExit(); }
    void OpenExitGame() { Api().OpenExitGame(); }
    bool IsMoreGameBtn() { return Api().IsMoreGameBtn(); }
    void OpenMoreGame() { Api().OpenMoreGame(); }
    void OpenMarket(const std::string& packageName) { Api().OpenMarket(packageName); }
    void OpenAppraise() { Api().OpenAppraise(); }
    // The channel's exit dialog when it has one; otherwise every object named "ExitPanel" below any canvas of the
    // loaded scenes, active or not, is activated.
    void ShowExitPanel();

protected:
    void init() override {
        if (!mInterface) mInterface = std::make_unique<PayAndroid>();
    }
};

}  // namespace Zq

#pragma once
// The pay facade on Android, one Java call each.

#include "channel/bridge/pay/PayBase.h"

namespace Zq {

class PayAndroid : public PayBase {
public:
    bool IsSupportExit() override;
    void OpenExitGame() override;
    bool IsMoreGameBtn() override;
    void OpenMoreGame() override;
    void OpenMarket(const std::string& packageName) override;
    void OpenAppraise() override;
};

}  // namespace Zq

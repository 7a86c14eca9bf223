#pragma once
// The pay facade's platform interface; of it the game uses the channel's exit dialog, its more-games page, the
// market page and the rating page. Each operation has an empty default.

#include <string>

namespace Zq {

class PayBase {
public:
    virtual ~PayBase() = default;

    virtual void init() {}
    virtual bool IsSupportExit() { return false; }
    virtual void OpenExitGame() {}
    virtual bool IsMoreGameBtn() { return false; }
    virtual void OpenMoreGame() {}
    virtual void OpenMarket(const std::string& /*packageName*/) {}
    virtual void OpenAppraise() {}
};

}  // namespace Zq

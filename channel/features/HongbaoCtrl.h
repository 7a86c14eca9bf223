#pragma once
// The red-envelope feature's start-up switch. The game controller asks for it once, shortly after the game scene
// starts: the channel's game configuration decides ("hbsh" = "1"), or, when the configuration does not arrive, the
// channel's buy-user id ("default" means on). The windows that pay envelopes and the play-time counter that an
// enabled feature starts come with the red-envelope screens; until they exist the check settles the switch and goes
// on with its continuation.

#include <functional>

namespace HongbaoStarter {

class HongbaoCtrl {
public:
    HongbaoCtrl() = delete;

    // Asks the channel for its game configuration and settles isEnable; then ShowHongbaoWin with the continuation.
    static void CheckShowHongbao(std::function<void()> handlerBack = nullptr);
    // The new-user envelope's window when the feature is on and that envelope was never taken; otherwise the
    // continuation runs (when given).
    static void ShowHongbaoWin(std::function<void()> handlerBack);

    // Off until the start-up check has answered.
    inline static bool isEnable = false;
};

}  // namespace HongbaoStarter

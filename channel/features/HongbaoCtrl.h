#pragma once
// The red-envelope feature's start-up switch and its window openers. The game controller asks for the switch once,
// shortly after the game scene starts: the channel's game configuration decides ("hbsh" = "1"), or, when the
// configuration does not arrive, the channel's buy-user id ("default" means on). An enabled feature starts counting
// play time and offers the new-user envelope until any envelope has been claimed.

#include <functional>

namespace HongbaoStarter {

class HongbaoCtrl {
public:
    HongbaoCtrl() = delete;

    // Asks the channel for its game configuration and settles isEnable; then ShowHongbaoWin with the continuation.
    static void CheckShowHongbao(std::function<void()> handlerBack = nullptr);
    // The new-user envelope's window when the feature is on and that envelope was never taken (the window runs the
    // continuation when the claim's withdrawal window closes); otherwise the continuation runs at once.
    static void ShowHongbaoWin(std::function<void()> handlerBack);
    // The withdrawal window when the feature is on; otherwise the continuation runs at once.
    static void ShowTixianWin(std::function<void()> handlerBack);

    // Off until the start-up check has answered.
    inline static bool isEnable = false;
};

}  // namespace HongbaoStarter

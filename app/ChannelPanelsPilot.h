#pragma once
// The autopilot's hand on the channel edition's menu panels, and the report of what they do. In the menu it declines
// the limited box and closes the game-centre panel, as a player who wants to race would, and it starts a chaos race
// the way the menu offers one: the chaos button opens the random match, the role is redrawn (free on the first
// visit, then by the advert) until it is the one asked for, and the start button starts it.
//
// Whether the autopilot drives or a script does, each lucky draw, each completed draw task and each limited-box loan
// given or taken back is reported in one line, and so are the notice of a waiting draw and the game-centre
// panel as they show.

#include <cstdint>
#include <functional>
#include <string>

#include "game/race/director/PlayMode.h"

namespace app {

class ChannelPanelsPilot {
public:
    using Reporter = std::function<void(const std::string&)>;

    explicit ChannelPanelsPilot(Reporter report);

    // Each frame: what the panels did since the last look.
    void Watch();
    // In the menu: closes a panel that stands in the way of a race as soon as it shows; true when one was open (the
    // race starts in a later frame).
    bool Drive();
    // The steps toward a chaos race in that mode that can be taken now; true once the start button has been pressed.
    bool StartChaos(PlayMode mode);

private:
    void WatchLuckyDraw();
    void WatchLimitBox();

    Reporter _report;
    // The lucky draw's counters at the last look; -1 before the first.
    int64_t _tasks = -1;
    int64_t _points = -1;
    int64_t _drawsLeft = -1;
    bool _noticeShown = false;
    bool _centreShown = false;
    bool _lent = false;
    // A redraw was pressed: the role it gives is reported once it shows.
    bool _awaitingRole = false;
};

}  // namespace app

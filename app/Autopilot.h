#pragma once
// The autopilot's finger in a race: it steers the player's runner as a person would, by holding a finger on the
// screen and dragging it sideways, and by nothing else. Each frame it picks the lane the runner should head for
// from what lies ahead of it, and holds the finger as far right or left of where it went down as the runner has to
// go; the runner's own steering turns that drag into its sideways move.
//
// In a classic race the lane is the one clear of the other runners just ahead and beside (a runner met from behind
// blocks the way, and one landed on is ridden, off the ground, past the boost pads and bars) and with ground under
// it ahead, kept off the side walls so that a jump stays a jump. The player's eagle heads for the nearest chick still
// running; the player's chick keeps the widest berth from the eagle once it comes near, and otherwise runs as in a
// classic race.

#include <vector>

#include "game/race/director/PlayMode.h"
#include "platform/loop/Host.h"
#include "platform/scene/Ref.h"

class PlayerBehaviour;
class PlayerController;

namespace app {

class Autopilot {
public:
    // The half-width of the lanes the autopilot picks: inside it the side walls are out of reach of the runner's side
    // rays (0.65 from the wall at 6), so a gap is jumped rather than run along the wall.
    static constexpr float kLaneLimit = 4.2f;

    explicit Autopilot(platform::Host& host);

    // Once a frame, after the frame has run: the finger's events for the next one. Outside a race, or once the
    // player's runner has crossed the line, the finger is lifted.
    void Steer();

private:
    float TargetX(const PlayerBehaviour& runner, PlayMode mode) const;
    // The lane clear of `others` ahead and beside, with ground ahead, the nearest such to where the runner is.
    float ClearLane(const PlayerBehaviour& runner, const std::vector<const PlayerBehaviour*>& others) const;
    void Hold(float drag);
    void Lift();

    platform::Ref<PlayerController> _director;
    // Every runner of the scene, the chaos ones among them while inactive: the cast does not change.
    std::vector<platform::Ref<PlayerBehaviour>> _runners;
    bool _down = false;
};

}  // namespace app

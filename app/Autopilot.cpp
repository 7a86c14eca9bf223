#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/race/director/PlayerController.h"
#include "game/race/flow/GameController.h"
#include "game/race/runners/PlayerBehaviour.h"
#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace app {
namespace {

// Where the finger goes down, in viewport units: the middle of the screen's width, low on it.
constexpr float kDownX = 0.5f;
constexpr float kDownY = 0.3f;
// The drag per unit of distance to the lane, and its largest value: the runner's steering caps a drag at twice its
// joystick length (0.2 by default), beyond which it moves the anchor along; the finger stays within it, so the
// anchor stays where the finger went down.
constexpr float kDragPerUnit = 0.2f;
constexpr float kMaxDrag = 0.19f;

// The lanes weighed, evenly spaced across the limits.
constexpr int kLaneCount = 9;
// Runners count as in the way from this far behind to this far ahead, within this much of the lane's middle
// (a runner's sphere is 0.5 across, with room to pass).
constexpr float kBehind = 3;
constexpr float kAhead = 20;
constexpr float kBlockWidth = 1.6f;
// Each unit of sideways travel costs as much as this much of a blocking runner: the runner moves sideways at half
// a unit a second at most, so a far lane is rarely worth it.
constexpr float kTravelCost = 0.3f;
// The ground looked for under a lane, this far ahead, and what a lane without it costs.
constexpr float kGroundAhead[] = {3.0f, 6.0f};
constexpr float kNoGroundCost = 2;
// The player's chick moves off the eagle's line once the eagle is this close behind.
constexpr float kEagleNear = 25;

float DragToward(float target, float x) {
    return std::clamp(kDragPerUnit * (target - x), -kMaxDrag, kMaxDrag);
}

bool GroundUnder(float x, const glm::vec3& position, float ahead, uint32_t groundMask) {
    const glm::vec3 origin(x, position.y + 1, position.z + ahead);
    return platform::Physics::Raycast(origin, glm::vec3(0, -1, 0), 20, groundMask, platform::QueryTriggers::Ignore)
        .has_value();
}

}  // namespace

Autopilot::Autopilot(platform::Host& host) {
    _director = host.Scenes().FindObjectOfType<PlayerController>(true);
    for (PlayerBehaviour* runner : host.Scenes().FindObjectsOfType<PlayerBehaviour>(true)) {
        _runners.push_back(platform::Ref<PlayerBehaviour>(runner));
    }
}

void Autopilot::Steer() {
    const GameController* game = GameController::Instance();
    const PlayerController* director = _director.Get();
    const PlayerBehaviour* runner = director ? director->GetCurPlayerBehaviour() : nullptr;
    if (!game || !game->IsInGame() || !runner || runner->IsWinning() || runner->IsDead()) {
        Lift();
        return;
    }
    const float x = runner->GetTransform().Position().x;
    Hold(DragToward(TargetX(*runner, game->GetPlayMode()), x));
}

float Autopilot::TargetX(const PlayerBehaviour& runner, PlayMode mode) const {
    const glm::vec3 position = runner.GetTransform().Position();
    std::vector<const PlayerBehaviour*> others;
    const PlayerBehaviour* eagle = nullptr;
    for (const auto& ref : _runners) {
        const PlayerBehaviour* other = ref.Get();
        if (!other || other == &runner || other->IsDead() || !other->Object().IsActiveInHierarchy()) continue;
        if (other->IsEagle()) eagle = other;
        others.push_back(other);
    }
    if (mode == PlayMode::chaos_Eagle) {
        // The nearest chick still running: its line is the one to be on.
        const PlayerBehaviour* prey = nullptr;
        float nearest = std::numeric_limits<float>::infinity();
        for (const PlayerBehaviour* chick : others) {
            const float distance = glm::distance(chick->GetTransform().Position(), position);
            if (distance < nearest) {
                nearest = distance;
                prey = chick;
            }
        }
        if (prey) return std::clamp(prey->GetTransform().Position().x, -kLaneLimit, kLaneLimit);
        return position.x;
    }
    if (mode == PlayMode::chaos_Chick && eagle) {
        const glm::vec3 hunter = eagle->GetTransform().Position();
        const float behind = position.z - hunter.z;
        if (behind > -2 && behind < kEagleNear) {
            // The eagle aims at its prey's line: the side of the track away from its own is the widest berth.
            return hunter.x > 0 ? -kLaneLimit : kLaneLimit;
        }
    }
    return ClearLane(runner, others);
}

float Autopilot::ClearLane(const PlayerBehaviour& runner, const std::vector<const PlayerBehaviour*>& others) const {
    const glm::vec3 position = runner.GetTransform().Position();
    const uint32_t groundMask = runner.GroundLayerMask();
    float best = position.x;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < kLaneCount; ++i) {
        const float lane = -kLaneLimit + 2 * kLaneLimit * static_cast<float>(i) / (kLaneCount - 1);
        float cost = kTravelCost * std::abs(lane - position.x);
        for (const PlayerBehaviour* other : others) {
            const glm::vec3 at = other->GetTransform().Position();
            const float dz = at.z - position.z;
            const float dx = std::abs(at.x - lane);
            if (dz < -kBehind || dz > kAhead || dx >= kBlockWidth) continue;
            // Nearer runners are more in the way than far ones, which may yet move off.
            cost += (kBlockWidth - dx) * (1 - std::max(dz, 0.0f) / (kAhead + 1));
        }
        for (float ahead : kGroundAhead) {
            if (!GroundUnder(lane, position, ahead, groundMask)) cost += kNoGroundCost;
        }
        if (-cost > bestScore) {
            bestScore = -cost;
            best = lane;
        }
    }
    return best;
}

void Autopilot::Hold(float drag) {
    platform::InputSystem* input = platform::InputSystem::TryCurrent();
    if (!input) return;
    const float width = static_cast<float>(platform::Screen::Width());
    const float height = static_cast<float>(platform::Screen::Height());
    if (!_down) {
        // The runner takes the point where the finger goes down as its anchor: the drag starts there next frame.
        input->PointerDown(glm::vec2(kDownX * width, kDownY * height));
        _down = true;
        return;
    }
    input->PointerMove(glm::vec2((kDownX + drag) * width, kDownY * height));
}

void Autopilot::Lift() {
    if (!_down) return;
    if (platform::InputSystem* input = platform::InputSystem::TryCurrent()) input->PointerUp();
    _down = false;
}

}  // namespace app

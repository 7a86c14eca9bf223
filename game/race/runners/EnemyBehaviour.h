#pragma once
// A rival of the classic race: the runner's movement with the program's decisions on top. It slows down while it
// is ahead of the player (the catch-up rule, fed by the race director at each ranking), picks a sideways offset when
// it takes off (three ground rays ahead) and steers only in the air, and leaves a wall it has run along for more
// than a second. The chicks and the computer eagle of the chaos modes derive from it.

#include <string>

#include <glm/vec3.hpp>

#include "game/race/runners/PlayerBehaviour.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class EnemyBehaviour : public PlayerBehaviour {
public:
    static void Reflect(platform::TypeBuilder<EnemyBehaviour>& type);

    // How far ahead of the player the catch-up coefficient reaches 1 (the bot stops advancing).
    static constexpr float kCatchUpRange = 170;
    // Seconds along a wall before a bot jumps off by itself.
    static constexpr float kWallRunLimit = 1;
    // The stuck rescue: a bot that moves less than this in a frame, for frames adding up to more than a second, is
    // moved kForceMoveDistance forward.
    static constexpr float kStuckDistance = 0.05f;
    static constexpr float kStuckSeconds = 1;
    static constexpr float kForceMoveDistance = 2;

    // The catch-up coefficient for a bot at botZ and the player at playerZ, with the stronger rule of easy races
    // (nerf) and its coefficient; the rule of SetSpeedBasedOnPlayerPosition without the state.
    static float CatchUpCoefficient(float playerZ, float botZ, bool nerf, float nerfCoef);

    void Init(const glm::vec3& initPosition, bool chaseMode) override;
    void Play() override;
    void UpdatePlayer() override;
    void SetState(PlayerState state) override;
    void SpawnAtPosition(const glm::vec3& position) override;
    void SetPlace(int place) override;
    void SetSpeedBasedOnPlayerPosition(float playerZ) override;
    void SetName(const std::string& name) override;
    void ApplyNerf(bool apply) override;
    platform::Routine EnemyWin() override;

    using PlayerBehaviour::CheckPosition;
    // The stuck rescue, once a frame (the eagle and the chicks).
    void CheckPosition();
    // Two units forward along world z.
    void ForceMove();

    const glm::vec3& SteeringOffset() const { return _currentMovementMousePosition; }

protected:
    // The steering offset a bot takes off with: from a wall, away from it; otherwise by what three rays ahead find
    // of the ground (the table of the jump rule).
    void ChooseJumpOffset();
    // The stage index of the game flow, 0 without one.
    int Stage();

    // Editor references.
    platform::Ref<platform::Text> _textRank;  ///< place label above the bot
    platform::Ref<platform::Text> _textName;  ///< name label; SetName leaves it empty

    // Run state.
    // The steering offset chosen at take-off, in viewport units like the player's drag, which it stands in for.
    glm::vec3 _currentMovementMousePosition{0.0f};
    float _wallJumpTimer = 0;       ///< game time in seconds at which the current wall run began
    bool _chaseMode = false;        ///< the catch-up rule is on (the classic race's bots)
    bool _nerfFirstStages = false;  ///< the stronger catch-up rule: below stage index 6, and after a loss
    int _lastPlace = -1;            ///< place the label shows; -1 before the first of a race
    float _nerfCoef = 2;            ///< factor of the stronger rule: 4 below stage index 4, else 2 (set at Play)
    glm::vec3 _curPos{0.0f};        ///< position at the previous stuck check
    float _restTimes = 0;           ///< seconds of game time spent within 0.05 of _curPos (stuck watch)
};

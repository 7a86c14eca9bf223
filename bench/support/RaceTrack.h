#pragma once
// The fixture track of the physics and race benchmarks: ten pieces of ten boxes (floor, side walls, a wall beside the
// lanes, a hurdle, a slider, a glass pane, a boost pad, a zipline), every second piece mirrored, so that the
// physics-only and the game-driven measures run on the same geometry.

#include <glm/glm.hpp>

#include "game/race/runners/TyrolienneBehaviour.h"
#include "game/race/track/BoostBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/FieldOf.h"

namespace bench {

inline constexpr int kPieces = 10;
inline constexpr float kPieceLength = 40;
inline constexpr int kGround = 8;

// The layers of the boxes that are not ground, and the length of the zipline's box.
struct TrackLayers {
    int hurdle;
    int slider;
    int glass;
    int pad;
    int zipline;
    float ziplineLength;
};

// One laid piece, with the boxes a benchmark may give the game's behaviours.
struct TrackPiece {
    platform::SceneObject& object;
    platform::SceneObject& glass;
    platform::SceneObject& pad;
    platform::SceneObject& zipline;
};

inline platform::SceneObject& Box(platform::SceneObject& piece, const glm::vec3& position, const glm::vec3& size,
                                  int layer, bool trigger) {
    platform::SceneObject& box = piece.CreateChild("box");
    box.GetTransform().SetLocalPosition(position);
    box.SetLayer(layer);
    box.AddComponent<platform::BoxCollider>(size).SetTrigger(trigger);
    return box;
}

// Lays the pieces one after the other from z = 0 and hands each to `dress` once its boxes stand.
template <typename Dress>
void BuildTrack(const TrackLayers& layers, Dress&& dress) {
    for (int i = 0; i < kPieces; ++i) {
        platform::SceneObject& piece = platform::SceneObject::Create("piece");
        piece.GetTransform().SetPosition(glm::vec3(0, 0, i * kPieceLength + kPieceLength / 2));
        if (i % 2) piece.GetTransform().SetLocalScale(glm::vec3(-1, 1, 1));
        const float half = kPieceLength / 2;
        Box(piece, {0, -0.5f, -half / 2}, {12, 1, half}, kGround, false);
        Box(piece, {0, -0.5f, half / 2}, {12, 1, half}, kGround, false);
        Box(piece, {-6.5f, 1, 0}, {1, 3, kPieceLength}, kGround, false);
        Box(piece, {6.5f, 1, 0}, {1, 3, kPieceLength}, kGround, false);
        Box(piece, {-4.5f, 1, 5}, {2, 2, 1}, kGround, false);  // a wall beside the lanes, seen by the rays
        Box(piece, {2, 0.3f, -10}, {2, 0.6f, 0.5f}, layers.hurdle, true);
        Box(piece, {-2, 0.3f, 2}, {2, 0.6f, 0.5f}, layers.slider, true);
        platform::SceneObject& glass = Box(piece, {0, 1, -3}, {10, 2, 0.1f}, layers.glass, true);
        platform::SceneObject& pad = Box(piece, {3, 0.05f, 8}, {2, 0.1f, 2}, layers.pad, true);
        platform::SceneObject& zipline =
            Box(piece, {0, 2.5f, 12}, {1, 0.5f, layers.ziplineLength}, layers.zipline, true);
        dress(TrackPiece{piece, glass, pad, zipline});
    }
}

// The game's behaviours on a piece: the glass pane's animator (held still), the boost pad, the zipline and its ends.
inline void DressForRace(const TrackPiece& piece) {
    piece.glass.AddComponent<platform::Animator>().SetEnabled(false);
    piece.pad.AddComponent<BoostBehaviour>();
    platform::SceneObject& from = piece.zipline.CreateChild("start");
    from.GetTransform().SetLocalPosition({0, 0.5f, 1});
    platform::SceneObject& to = piece.zipline.CreateChild("end");
    to.GetTransform().SetLocalPosition({0, 0.5f, 6});
    piece.zipline.AddComponent<TyrolienneBehaviour>().SetTransfs({from, to});
}

using platform::testing::FieldOf;

}  // namespace bench

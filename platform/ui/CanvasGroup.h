#pragma once
// Settings shared by a whole UI subtree: its alpha, whether its selectables take input and whether its graphics
// catch pointer rays. Groups combine down the hierarchy (alphas multiply, a false flag anywhere above wins) until a
// group that ignores its parents; a disabled group has no effect. An alpha of 0 hides but does not block: only
// blocksRaycasts decides whether a pointer reaches what is below.

#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;
class CanvasGroup : public Behaviour {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<CanvasGroup>& type);
    float Alpha() const { return _alpha; }
    // Clamped to 0-1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // What the groups on the object and above it allow.
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);
    static float CombinedAlpha(const SceneObject& object);

private:
    // Calls `visit` with every group that applies to the object, nearest first.
    template <class Visit>
    static void ForEachApplying(const SceneObject& object, Visit visit);

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace platform

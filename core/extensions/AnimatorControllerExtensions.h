#pragma once
// Animator helpers of the publisher's library: run code when the clip on a layer has played through, read the clip
// a layer plays, and swap clips of an override controller by name (a skin's own run or idle animation).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorOverrideController.h"
#include "platform/anim/AnimatorStateInfo.h"

class AnimatorControllerExtensions {
public:
    // The (source clip, override clip) pairs of an override controller, with lookups by the source clip's name:
    // the first pair of that name counts.
    class AnimationClipOverrides : public std::vector<platform::AnimationClipPair> {
    public:
        explicit AnimationClipOverrides(size_t capacity) { reserve(capacity); }
        // The override of the first pair whose source clip has that name; null when there is none.
        platform::AnimationClipPtr operator[](std::string_view name) const;
        // Replaces that pair's override; nothing when there is none.
        void Set(std::string_view name, platform::AnimationClipPtr clip);
        using std::vector<platform::AnimationClipPair>::operator[];
    };

    // Starts, on the main-thread executor's object (made first when there is none), a routine that reads the
    // layer's clip at once: with none it ends and the action never runs. Otherwise it looks once per frame, and when
    // the layer plays another clip it hands the action to OnClipFinished for that clip and ends. The routine ends
    // without the action when the animator goes away.
    static void OnNextClipFinished(platform::Animator& animator, std::function<void()> action, int layer = 0);
    // When a clip plays on the layer, runs the action once that clip's full length has passed in game time, counted
    // from now (through a sequence); when none plays, nothing happens.
    static void OnClipFinished(platform::Animator& animator, std::function<void()> action, int layer = 0);
    // The first clip entry the layer plays, or none.
    static std::optional<platform::AnimatorClipInfo> GetCurrentClipInfo(platform::Animator& animator, int layer = 0);

    static std::shared_ptr<platform::AnimatorOverrideController> GetOverrideController(
        std::shared_ptr<const platform::RuntimeAnimatorController> controller);
    // Overrides the first source clip named `name` by `clip`; an absent name changes nothing.
    static void ReplaceAnimationBy(platform::AnimatorOverrideController& controller, std::string_view name,
                                   platform::AnimationClipPtr clip);
    // Every source clip overridden by `clip`.
    static void ReplaceAllAnimationsBy(platform::AnimatorOverrideController& controller,
                                       const platform::AnimationClipPtr& clip);
    // Each named source clip by its clip (absent names skipped); the overrides are applied once at the end.
    static void ReplaceAllAnimationsBy(platform::AnimatorOverrideController& controller,
                                       const std::vector<std::pair<std::string, platform::AnimationClipPtr>>& clips);

private:
    static AnimationClipOverrides ReadOverrides(const platform::AnimatorOverrideController& controller);
};

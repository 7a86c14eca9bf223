#pragma once
// Runs another controller's state machine with some of its clips replaced: each original clip (one of the state
// machine's clips) may have an override, which plays wherever the original would. Overrides changed while an
// animator runs take effect at once; the playing state keeps its normalised time.

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/scene/ProcessSerial.h"

namespace platform {

// (original clip, override clip or null).
using AnimationClipPair = std::pair<AnimationClipPtr, AnimationClipPtr>;

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> controller);

    const std::shared_ptr<const RuntimeAnimatorController>& RuntimeController() const { return _controller; }
    // Drops every override.
    void SetRuntimeController(std::shared_ptr<const RuntimeAnimatorController> controller);

    // The number of original clips.
    int OverridesCount() const { return static_cast<int>(_overrides.size()); }
    // Replaces the list's content with every original clip, in the state machine's order, and its override (null
    // when it has none).
    void GetOverrides(std::vector<AnimationClipPair>& overrides) const;
    // Each pair whose first clip is an original sets that clip's override (null removes it); other pairs are
    // ignored.
    void ApplyOverrides(const std::vector<AnimationClipPair>& overrides);
    // The override of the first original clip of that name; null when none has it or it has no override.
    AnimationClipPtr GetOverride(std::string_view originalName) const;
    // Sets the override of the first original clip of that name; nothing when none has it.
    void SetOverride(std::string_view originalName, AnimationClipPtr clip);

    const AnimatorController* Graph() const override;
    std::shared_ptr<const AnimatorController> SharedGraph() const override;
    AnimationClipPtr ResolveClip(const AnimationClipPtr& original) const override;
    uint64_t ClipsVersion() const override;

private:
    std::shared_ptr<const RuntimeAnimatorController> _controller;
    std::vector<AnimationClipPair> _overrides;
    uint64_t _clipsVersion = NextProcessSerial();
};

}  // namespace platform

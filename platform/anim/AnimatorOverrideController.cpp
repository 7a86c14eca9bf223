/*
 * Keeps a pair for each clip of the wrapped state machine and answers ResolveClip from those pairs
 * first, then from the wrapped controller. The pairs are rebuilt whenever that controller is set.
 * Edits take a new serial, which tells an animator that clips it resolved earlier may be stale.
 */
#include "platform/anim/AnimatorOverrideController.h"

#include <algorithm>

#include "platform/anim/AnimatorController.h"

namespace platform {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    SetRuntimeController(std::move(controller));
}

void AnimatorOverrideController::SetRuntimeController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    _controller = std::move(controller);
    _overrides.clear();
    // Keeps ClipsVersion from falling when the wrapped controller changes: with 5 here, 9 in the
    // old one and 3 in the new, a fresh serial of 10 gives 10, not 5.
    _clipsVersion = NextProcessSerial();
    if (const AnimatorController* graph = Graph())
        for (const AnimationClipPtr& clip : graph->Clips()) _overrides.emplace_back(clip, nullptr);
}

void AnimatorOverrideController::GetOverrides(std::vector<AnimationClipPair>& overrides) const {
    overrides = _overrides;
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<AnimationClipPair>& overrides) {
    // Originals are matched by pointer, not by name; if one occurs twice in the input, the later
    // pair wins.
    for (const AnimationClipPair& pair : overrides)
        for (AnimationClipPair& own : _overrides)
            if (own.first == pair.first) own.second = pair.second;
    _clipsVersion = NextProcessSerial();
}

AnimationClipPtr AnimatorOverrideController::GetOverride(std::string_view originalName) const {
    for (const AnimationClipPair& own : _overrides)
        if (own.first->Name() == originalName) return own.second;
    return nullptr;
}

void AnimatorOverrideController::SetOverride(std::string_view originalName, AnimationClipPtr clip) {
    for (AnimationClipPair& own : _overrides) {
        if (own.first->Name() != originalName) continue;
        own.second = std::move(clip);
        _clipsVersion = NextProcessSerial();
        return;
    }
}

const AnimatorController* AnimatorOverrideController::Graph() const {
    return _controller ? _controller->Graph() : nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorOverrideController::SharedGraph() const {
    return _controller ? _controller->SharedGraph() : nullptr;
}

AnimationClipPtr AnimatorOverrideController::ResolveClip(const AnimationClipPtr& original) const {
    for (const AnimationClipPair& own : _overrides)
        if (own.first == original && own.second) return own.second;
    // The wrapped controller is asked about the original itself. If it is an override controller
    // mapping A to B, A gives B here unless this object has its own override for A.
    return _controller ? _controller->ResolveClip(original) : original;
}

uint64_t AnimatorOverrideController::ClipsVersion() const {
    return std::max(_clipsVersion, _controller ? _controller->ClipsVersion() : 0);
}

}  // namespace platform

#pragma once
// What an animator runs: a controller with its state machine (AnimatorController), or an override controller that
// runs another's state machine with some of its clips replaced (AnimatorOverrideController).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace platform {

class AnimatorController;

class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The state machine underneath; null for an override controller over nothing.
    virtual const AnimatorController* Graph() const = 0;
    // The same, shared, for an animator to hold while it runs it.
    virtual std::shared_ptr<const AnimatorController> SharedGraph() const = 0;
    // The clip that plays where the state machine names `original`.
    virtual AnimationClipPtr ResolveClip(const AnimationClipPtr& original) const = 0;
    // The state machine's clips as they play (overrides applied), in its order.
    std::vector<AnimationClipPtr> AnimationClips() const;
    // Moves whenever ResolveClip may answer otherwise (an override set, anywhere down the chain of controllers), so
    // an animator can keep the clips it resolved; no two states of the overrides share a number.
    virtual uint64_t ClipsVersion() const { return 0; }

protected:
    RuntimeAnimatorController() = default;
    RuntimeAnimatorController(const RuntimeAnimatorController&) = default;
    RuntimeAnimatorController& operator=(const RuntimeAnimatorController&) = default;

private:
    std::string _name;
};

}  // namespace platform

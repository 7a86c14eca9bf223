/*
 * Plays an animator state from a routine and suspends that routine until the state has ended, been
 * left or lost its animator.
 */
#include "core/extensions/AnimatorUtils.h"

#include <functional>
#include <utility>

namespace Orvane::Tools::Extensions {

platform::Routine AnimatorUtils::PlayAndWaitAnimationEnd(platform::Ref<platform::Animator> animator,
                                                         std::string stateName, int layerIndex) {
    if (!animator) co_return;
    animator->Play(stateName, layerIndex, 0.0f);
    // Without this frame the first check could still see the previous state and end the wait at
    // once.
    co_await platform::NextFrame{};
    // A named condition: g++ 12 destroys a capturing lambda written inside a co_await expression twice.
    std::function<bool()> ended = [animator, stateName, layerIndex] {
        // The animator can vanish between checks, which counts as ended.
        if (!animator) return true;
        const platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layerIndex);
        return !info.IsName(stateName) || info.normalizedTime >= 1.0f;
    };
    co_await platform::WaitUntil(std::move(ended));
}

}  // namespace Orvane::Tools::Extensions

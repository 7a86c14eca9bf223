/*
 * Runs an action when a clip on an animator layer has played through, and swaps the clips of
 * override controllers by source name. Waiting for the next clip uses a routine that polls the
 * layer once per frame; when the clip has changed, the action goes to the same timed run that
 * callers can ask for directly. The replacing methods share one pattern: read the list of pairs,
 * edit that copy, then apply it back, so an edit reaches the controller only through the final
 * ApplyOverrides.
 */
#include "core/extensions/AnimatorControllerExtensions.h"

#include "core/engine/MainThreadExecutor.h"
#include "core/sequence/Sequence.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

namespace {

using Orvane::Tools::Engine::MainThreadExecutor;

// The arguments are taken by value because the routine goes on after the call that started it has
// returned; a reference to the caller's action could dangle by then.
platform::Routine WaitForNextClip(platform::Ref<platform::Animator> animator, std::function<void()> action, int layer) {
    const std::optional<platform::AnimatorClipInfo> first =
        AnimatorControllerExtensions::GetCurrentClipInfo(*animator, layer);
    if (!first) co_return;
    while (true) {
        co_await platform::NextFrame{};
        // Checked after each resume and before the dereference below, since the animator may have
        // been destroyed during the frame.
        if (!animator) co_return;
        const std::optional<platform::AnimatorClipInfo> now =
            AnimatorControllerExtensions::GetCurrentClipInfo(*animator, layer);
        // Clips are compared, not states: moving from one state to another with the same clip
        // keeps waiting. A frame without a clip is no change either, so the readings run, none,
        // jump fire at jump.
        if (now && now->clip != first->clip) {
            AnimatorControllerExtensions::OnClipFinished(*animator, std::move(action), layer);
            co_return;
        }
    }
}

}  // namespace

platform::AnimationClipPtr AnimatorControllerExtensions::AnimationClipOverrides::operator[](
    std::string_view name) const {
    for (const auto& [source, replacement] : *this) {
        if (source && source->Name() == name) return replacement;
    }
    return nullptr;
}

void AnimatorControllerExtensions::AnimationClipOverrides::Set(std::string_view name, platform::AnimationClipPtr clip) {
    for (auto& pair : *this) {
        if (pair.first && pair.first->Name() == name) {
            pair.second = std::move(clip);
            // Later pairs with the same source name keep their override.
            return;
        }
    }
}

void AnimatorControllerExtensions::OnNextClipFinished(platform::Animator& animator, std::function<void()> action,
                                                      int layer) {
    // The executor is made here when there is none, as the queueing calls make it, rather than assumed to exist.
    MainThreadExecutor::initEngineThread();
    // Off the main thread the pointer stays null, so the call ends in the error below and the
    // action is dropped.
    MainThreadExecutor* executor = platform::Host::IsMainThread() ? MainThreadExecutor::instance() : nullptr;
    if (!executor) {
        platform::Log::Errorf("OnNextClipFinished: {}: the main-thread executor runs on the main thread of a host",
                              animator.Name());
        return;
    }
    executor->StartRoutine(WaitForNextClip(platform::Ref<platform::Animator>(animator), std::move(action), layer));
}

void AnimatorControllerExtensions::OnClipFinished(platform::Animator& animator, std::function<void()> action,
                                                  int layer) {
    const std::optional<platform::AnimatorClipInfo> info = GetCurrentClipInfo(animator, layer);
    if (!info || !info->clip) return;
    // The clip's progress is not subtracted: a clip of 1.5 seconds that is already 1 second in
    // still delays the action by 1.5 seconds.
    Orvane::Services::DevTools::Sequence::Run(std::move(action), info->clip->Length());
}

std::optional<platform::AnimatorClipInfo> AnimatorControllerExtensions::GetCurrentClipInfo(platform::Animator& animator,
                                                                                           int layer) {
    std::vector<platform::AnimatorClipInfo> clips = animator.GetCurrentAnimatorClipInfo(layer);
    if (clips.empty()) return std::nullopt;
    return clips.front();
}

std::shared_ptr<platform::AnimatorOverrideController> AnimatorControllerExtensions::GetOverrideController(
    std::shared_ptr<const platform::RuntimeAnimatorController> controller) {
    return std::make_shared<platform::AnimatorOverrideController>(std::move(controller));
}

AnimatorControllerExtensions::AnimationClipOverrides AnimatorControllerExtensions::ReadOverrides(
    const platform::AnimatorOverrideController& controller) {
    // The count only reserves room; the list is still empty when GetOverrides receives it.
    AnimationClipOverrides overrides(static_cast<size_t>(controller.OverridesCount()));
    controller.GetOverrides(overrides);
    return overrides;
}

void AnimatorControllerExtensions::ReplaceAnimationBy(platform::AnimatorOverrideController& controller,
                                                      std::string_view name, platform::AnimationClipPtr clip) {
    AnimationClipOverrides overrides = ReadOverrides(controller);
    overrides.Set(name, std::move(clip));
    controller.ApplyOverrides(overrides);
}

void AnimatorControllerExtensions::ReplaceAllAnimationsBy(platform::AnimatorOverrideController& controller,
                                                          const platform::AnimationClipPtr& clip) {
    AnimationClipOverrides overrides = ReadOverrides(controller);
    for (auto& pair : overrides) pair.second = clip;
    controller.ApplyOverrides(overrides);
}

void AnimatorControllerExtensions::ReplaceAllAnimationsBy(
    platform::AnimatorOverrideController& controller,
    const std::vector<std::pair<std::string, platform::AnimationClipPtr>>& clips) {
    AnimationClipOverrides overrides = ReadOverrides(controller);
    // A name listed twice ends up with its later clip, as Set overwrites the same first pair
    // again.
    for (const auto& [name, clip] : clips) overrides.Set(name, clip);
    controller.ApplyOverrides(overrides);
}

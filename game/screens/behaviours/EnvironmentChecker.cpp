/*
 * Puts up a banner when the workspace environment is STAGE and keeps a reference to its behaviour
 * in per-run state. The behaviour found on the banner supplies the animator, and a second one,
 * added afterwards, runs the delayed show.
 */
#include "game/screens/behaviours/EnvironmentChecker.h"

#include "core/workspace/WorkspaceEnvironment.h"
#include "game/screens/behaviours/EnvironmentCheckerBehaviour.h"
#include "platform/content/Templates.h"
#include "platform/loop/RunState.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace {

struct Banner {
    platform::Ref<EnvironmentCheckerBehaviour> behaviour;
};
platform::RunState<Banner> s_banner;

}  // namespace

platform::Ref<EnvironmentCheckerBehaviour>& EnvironmentChecker::environmentCheckerBehaviour() {
    return s_banner.Get().behaviour;
}

void EnvironmentChecker::CheckEnv() {
    using Orvane::Tools::WorkspaceEnvironment;
    if (WorkspaceEnvironment::Current() != WorkspaceEnvironment::ENVIRONMENT::STAGE) return;
    platform::SceneObject& banner = platform::Templates::Instantiate(kBanner);
    platform::SceneManager::Current().MakePersistent(banner);
    // Looked up before AddComponent below, so the reference cannot be to the added behaviour.
    environmentCheckerBehaviour() =
        platform::Ref<EnvironmentCheckerBehaviour>(banner.GetComponent<EnvironmentCheckerBehaviour>());
    const EnvironmentCheckerBehaviour* shown = environmentCheckerBehaviour().Get();
    // Without a behaviour on the template an empty reference is passed, and the show then ends
    // after its delay without a trigger.
    banner.AddComponent<EnvironmentCheckerBehaviour>().ShowLater(shown ? shown->animator
                                                                       : platform::Ref<platform::Animator>());
}

// The small scene components: the language switch, the line with its capsule collider, the staging banner and the
// skeletal-UI adapter, each driven through the host loop of a whole run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "backend/WorkspaceSettings.h"
#include "core/workspace/WorkspaceEnvironment.h"
#include "game/screens/behaviours/ChangeLangage.h"
#include "game/screens/behaviours/CreateLineRendererCollider.h"
#include "game/screens/behaviours/EnvironmentChecker.h"
#include "game/screens/behaviours/EnvironmentCheckerBehaviour.h"
#include "game/screens/behaviours/LocalizationSettings.h"
#include "game/screens/behaviours/SpineUIAdapt.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "tests/game/screens/ScreensSupport.h"

using screenstest::GameWorld;

// Each case gives the index found for the current language and the language after one step. From
// index 2 of three the step wraps to 0, "zh"; from -1, the mark for a language that is not listed,
// it also lands on 0. With an empty list there is no entry to step to.
TEST(ChangeLangage, NextLangageWrapsAndStartsFromTheFirstWhenTheCurrentOneIsNotListed) {
    struct Case {
        std::vector<std::string> list;
        const char* current;
        int index;         // once created
        const char* next;  // selected after NextLangage
    };
    const Case cases[] = {
        {{"zh", "en", "fr"}, "zh", 0, "en"},
        {{"zh", "en", "fr"}, "fr", 2, "zh"},
        {{"zh", "en", "fr"}, "de", -1, "zh"},
        // Nothing to switch to: the language stays.
        {{}, "de", -1, "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current + std::string(" of ") + std::to_string(c.list.size()));
        GameWorld world;
        // The language is selected before the component is enabled, since CurrentIndex is checked
        // straight after that, with no frame in between.
        LocalizationSettings::SetSelectedLanguage(c.current);
        platform::SceneObject& holder = platform::SceneObject::Create("Languages");
        // Adding the component to an inactive object leaves time to fill its list before it looks
        // up the current language.
        holder.SetActive(false);
        auto& change = holder.AddComponent<ChangeLangage>();
        change._langageStrings = c.list;
        holder.SetActive(true);
        EXPECT_EQ(change.CurrentIndex(), c.index);
        change.NextLangage();
        EXPECT_EQ(LocalizationSettings::SelectedLanguage(), c.next);
    }
}

// The third case is easy to follow by hand: with the offset the line runs from (1, 1, 2) to (4, 5,
// 2), so its length is 5 (sides 3 and 4) and its middle is (2.5, 3, 2). It also tilts the capsule,
// which the two cases along a single axis don't.
TEST(CreateLineRendererCollider, TheCapsuleLiesAlongTheLineAndTheLineFollowsThePoints) {
    struct Case {
        const char* what;
        glm::vec3 from;
        glm::vec3 to;
    };
    const Case cases[] = {{"along z", {0, 0, 0}, {0, 0, 10}},
                          {"along x", {-3, 0, 0}, {3, 0, 0}},
                          {"up and across", {1, 0, 2}, {4, 4, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld world;
        platform::SceneObject& start = platform::SceneObject::Create("Start");
        platform::SceneObject& target = platform::SceneObject::Create("Target");
        start.GetTransform().SetPosition(c.from);
        target.GetTransform().SetPosition(c.to);
        platform::SceneObject& body = platform::SceneObject::Create("Capsule");
        auto& capsule = body.AddComponent<platform::CapsuleCollider>();
        platform::SceneObject& holder = platform::SceneObject::Create("Line");
        // The builder needs its points, line and capsule in place when it is enabled, so the
        // holder is activated only after all of them are assigned.
        holder.SetActive(false);
        auto& line = holder.AddComponent<platform::LineRenderer>();
        auto& builder = holder.AddComponent<CreateLineRendererCollider>();
        builder._offset = {0, 1, 0};
        builder._width = 0.25f;
        builder._colliderRadius = 0.4f;
        builder.start = start;
        builder.target = target;
        builder.line = line;
        builder.capsule = capsule;
        holder.SetActive(true);
        world.host().StepFrames(2);

        // The offset moves both ends alike, so it shifts the middle of the capsule but changes
        // neither its length nor its direction.
        const glm::vec3 p0 = c.from + builder._offset;
        const glm::vec3 p1 = c.to + builder._offset;
        const glm::vec3 middle = body.GetTransform().Position();
        EXPECT_NEAR(glm::distance(middle, (p0 + p1) * 0.5f), 0, 1e-4);
        const glm::vec3 axis = body.GetTransform().Up();
        // A capsule looks the same from both ends, so its up axis may point either way along the
        // line: a dot product of 1 or -1 is equally right, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(axis, glm::normalize(p1 - p0))), 1, 1e-4) << "the long axis runs along the line";
        EXPECT_NEAR(capsule.Height(), glm::length(p1 - p0), 1e-4);
        EXPECT_FLOAT_EQ(capsule.Radius(), 0.4f);
        EXPECT_EQ(line.GetPosition(0), p0);
        EXPECT_EQ(line.GetPosition(1), p1);
        EXPECT_FLOAT_EQ(line.Style().widthMultiplier, 0.25f);

        // The line follows a point that moves; the collider stays as built.
        target.GetTransform().SetPosition(c.to + glm::vec3(0, 5, 0));
        world.host().StepFrames(1);
        EXPECT_EQ(line.GetPosition(1), p1 + glm::vec3(0, 5, 0));
        // The height is compared with the old length on purpose. In the first case the moved end
        // makes the line about 11.18 long, while the capsule must stay at 10.
        EXPECT_NEAR(capsule.Height(), glm::length(p1 - p0), 1e-4);
    }
}

TEST(EnvironmentChecker, TheBannerShowsOnlyForStagingAndGoesOnceClosed) {
    using Orvane::Tools::WorkspaceEnvironment;
    {
        SCOPED_TRACE("production");
        // This world lives in its own block, so that it is torn down before the staging world
        // below is created.
        GameWorld world;
        EnvironmentChecker::CheckEnv();
        // Two seconds is longer than the staging banner needs to appear, so its absence here is
        // not just a matter of looking too early.
        world.host().StepSeconds(2);
        EXPECT_EQ(world.host().Scenes().FindByName("EnvironmentCheckHolder", true), nullptr);
        EXPECT_FALSE(EnvironmentChecker::environmentCheckerBehaviour());
    }
    GameWorld world;
    // The source is a plain function pointer shared by the whole process, and the unary plus turns
    // the captureless lambda into one.
    WorkspaceEnvironment::SetSource(+[] { return WorkspaceEnvironment::ENVIRONMENT::STAGE; });
    EnvironmentChecker::CheckEnv();
    // The usual source is put back before the first assertion, because a failed ASSERT returns at
    // once and would leave later tests running as staging. It also means that the banner has to
    // rest on what CheckEnv read during its call.
    WorkspaceEnvironment::SetSource(&Orvane::Services::Backend::WorkspaceSettings::GetEnvironment);
    platform::SceneObject* banner = world.host().Scenes().FindByName("EnvironmentCheckHolder", true);
    ASSERT_NE(banner, nullptr);
    // The banner must belong to the persistent scene and not to a scene that the next load would
    // replace.
    EXPECT_TRUE(banner->OwningScene().IsPersistent());
    EnvironmentCheckerBehaviour* behaviour = EnvironmentChecker::environmentCheckerBehaviour().Get();
    ASSERT_NE(behaviour, nullptr);
    platform::Animator& animator = *banner->GetComponent<platform::Animator>();
    // The two checks, at 0.9 and 1.1 seconds, enclose the moment of appearance without depending
    // on the exact frame.
    world.host().StepSeconds(0.9);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    world.host().StepSeconds(0.2);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Shown"));

    behaviour->OnClose();
    world.host().StepFrames(2);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Closing"));
    world.host().StepSeconds(1.1);
    EXPECT_EQ(world.host().Scenes().FindByName("EnvironmentCheckHolder", true), nullptr);
    // After closing, both the object and the static reference to its behaviour must be gone, so
    // that a caller testing the reference sees no banner.
    EXPECT_FALSE(EnvironmentChecker::environmentCheckerBehaviour());
}

// The screen is scaled to the reference width of 640 and its height rounded; if that exceeds 1136,
// x shrinks and y grows by the same ratio. For 720 x 1600 this gives 640 / 720 × 1600 = 1422.2, so
// 1422. For 1080 x 1800 it gives 1066.7, which is shorter than the reference, and the scale stays
// 1.
TEST(SpineUIAdapt, ATallerScreenThanTheReferenceStretchesTheCharacterUp) {
    struct Case {
        int width;
        int height;
        glm::vec3 scale;
    };
    // 1920 / 1080 = 1.778 > 1136 / 640 = 1.775: the reference height is 640 / 1080 × 1920 = 1137.8, 1138.
    const Case cases[] = {{1080, 1920, {1136.0f / 1138, 1138.0f / 1136, 1}},
                          {1080, 1800, {1, 1, 1}},
                          {640, 1136, {1, 1, 1}},
                          {720, 1600, {1136.0f / 1422, 1422.0f / 1136, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        GameWorld world;
        // The size has to be set before the component is added, because the scale is checked
        // without stepping a frame.
        world.runtime->GetDevice().SetScreenSize(c.width, c.height);
        platform::LogCapture capture;
        platform::SceneObject& character = platform::SceneObject::Create("Character");
        character.AddComponent<SpineUIAdapt>();
        EXPECT_EQ(character.GetTransform().LocalScale(), c.scale);
        EXPECT_TRUE(capture.Contains("scale : " + fmt::format("{}", c.scale.x)));
    }
    // A screen that reports no width keeps the reference shape instead of dividing by 0.
    EXPECT_EQ(SpineUIAdapt::ScaleFor(0, 1920), glm::vec3(1, 1, 1));
    // The tolerance is tight enough to pin the rounding: 1136 / 1138 is 0.99824, while the
    // unrounded 1137.78 would give 0.99844 and fail.
    EXPECT_NEAR(SpineUIAdapt::ScaleFor(1080, 1920).x, 0.99824f, 1e-5);
    EXPECT_NEAR(SpineUIAdapt::ScaleFor(1080, 1920).y, 1.00176f, 1e-5);
}

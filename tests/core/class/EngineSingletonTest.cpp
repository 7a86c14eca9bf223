/*
 * Checks when a shared component is found, created or refused. The fixture gives each test a new
 * host with one scene loaded, and Instance() then answers from what that host holds: nothing yet,
 * a placed component, two of them, or one that has been destroyed. Frames are stepped by hand, so
 * the checks come after the host has had a turn to act.
 */
#include <gtest/gtest.h>

#include "core/class/EngineSingleton.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"

using Orvane::Tools::Class::EngineSingleton;
using platform::Host;
using platform::LogCapture;
using platform::LogLevel;
using platform::SceneObject;

namespace shoptest {

class Controller : public EngineSingleton<Controller> {
public:
    // A mark that would read 0 again if a second instance had replaced the first.
    int value = 0;
};

}  // namespace shoptest

using shoptest::Controller;

namespace {

class EngineSingletonTest : public testing::Test {
protected:
    EngineSingletonTest() {
        host.Scenes().AddToBuild(0, "A", [](platform::Scene&) {});
        host.Scenes().AddToBuild(1, "B", [](platform::Scene&) {});
        host.Scenes().LoadScene(0);
    }
    // Declared before the host, so it is built first and destroyed last, and is in place while the
    // host starts and shuts down.
    LogCapture log;
    Host host;
};

}  // namespace

TEST_F(EngineSingletonTest, CreatesOneHolderThatSurvivesSceneLoads) {
    Controller* first = Controller::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object().Name(), "~shoptest.Controller");
    EXPECT_TRUE(first->Object().OwningScene().IsPersistent());
    first->value = 5;

    host.Scenes().LoadScene(1);
    host.StepFrames(1);
    EXPECT_EQ(Controller::Instance(), first);
    EXPECT_EQ(Controller::Instance()->value, 5);
    // Comparing pointers would not reveal a spare second component, so the instances are counted
    // too.
    EXPECT_EQ(host.Scenes().FindObjectsOfType<Controller>().size(), 1u);
}

TEST_F(EngineSingletonTest, AdoptsTheOneInTheSceneAsAPersistentRoot) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.CreateChild("Shop");
    Controller& placed = child.AddComponent<Controller>();

    EXPECT_EQ(Controller::Instance(), &placed);
    // The child was created under a parent, so adoption has to detach it as well as make it
    // persistent.
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_TRUE(child.OwningScene().IsPersistent());
}

TEST_F(EngineSingletonTest, TwoInTheSceneLogTheErrorAndAnswerOne) {
    Controller& a = SceneObject::Create("A").AddComponent<Controller>();
    Controller& b = SceneObject::Create("B").AddComponent<Controller>();
    Controller* found = Controller::Instance();
    // Either one will do: which of the two is found is not promised, just that the error is
    // logged.
    EXPECT_TRUE(found == &a || found == &b);
    EXPECT_TRUE(log.Contains("there should never be more than 1 singleton!", LogLevel::Error));
}

TEST_F(EngineSingletonTest, AnswersNothingOnceQuittingOrOnceThePersistentOneIsDestroyed) {
    Controller* first = Controller::Instance();
    ASSERT_NE(first, nullptr);
    first->Object().Destroy();
    host.StepFrames(1);

    // Asked twice because the warning belongs to each refused call: two calls, a count of 2.
    EXPECT_EQ(Controller::Instance(), nullptr);
    EXPECT_EQ(Controller::Instance(), nullptr);
    EXPECT_EQ(log.Count("Instance 'shoptest.Controller' already destroyed on application quit.", LogLevel::Warning),
              2u);
}

TEST_F(EngineSingletonTest, QuittingStopsCreationAndANewRunStartsAfresh) {
    ASSERT_NE(Controller::Instance(), nullptr);
    host.Quit();
    EXPECT_EQ(Controller::Instance(), nullptr);

    // Constructing another host is enough to lift the refusal, even with the one that quit still
    // in existence.
    Host nextRun;
    EXPECT_NE(Controller::Instance(), nullptr);
}

// The toolbox's shipped test and sample scenes: each is in the build list and loads and runs without a warning.
#include <gtest/gtest.h>

#include "platform/content/ContentLibrary.h"
#include "tests/devtools/DevtoolsFixture.h"

namespace devtoolstest {
namespace {

TEST_F(DevtoolsTest, EachToolboxSceneIsInTheBuildListAndLoadsCleanly) {
    platform::ContentLibrary library(platform::ContentFolder::Locate());
    library.AddBuildList(host().Scenes());
    for (const char* name :
         {"SoundTest", "HapticTest", "LevelGeneratorDebug", "LevelGeneratorInfinite", "LevelGeneratorStage"}) {
        log.Clear();
        ASSERT_TRUE(host().Scenes().BuildIndexOf(name)) << name;
        host().Scenes().LoadScene(name);
        host().StepFrames(3);
        EXPECT_EQ(host().Scenes().ActiveScene().Name(), name);
        EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning) + log.CountLevel(platform::LogLevel::Error), 0u) << name;
    }
}

}  // namespace
}  // namespace devtoolstest

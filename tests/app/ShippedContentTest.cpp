// The shipped content folder as the program reads it: here, where every component type of the program is
// registered, since the shipped scenes hold the game's own components.
#include <gtest/gtest.h>

#include "platform/content/ContentLibrary.h"
#include "platform/files/ContentFolder.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

TEST(ShippedContent, TheBuildListHasSplashLoadingAndGameAndEachLoads) {
    ContentLibrary library(ContentFolder::Locate());
    Host host;
    library.AddBuildList(host.Scenes());
    const char* names[] = {"Splash", "Loading", "Game"};
    LogCapture capture;
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(host.Scenes().BuildIndexOf(names[index]), index);
        host.Scenes().LoadScene(index);
        EXPECT_EQ(host.Scenes().ActiveScene().Name(), names[index]);
    }
    EXPECT_EQ(capture.CountLevel(LogLevel::Warning) + capture.CountLevel(LogLevel::Error), 0u);
}

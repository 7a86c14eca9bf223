// The shipped content folder as the program reads it: here, where every component type of the program is
// registered, since the shipped scenes hold the game's own components.
#include <gtest/gtest.h>

#include "platform/android/JavaBridge.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/content/ContentLibrary.h"
#include "platform/files/ContentFolder.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/RuntimeFixture.h"

using namespace platform;

// A whole run, as the program has one: the game scene's controllers use the store and the channel layer.
class ShippedContent : public platform::testing::RuntimeFixture {
protected:
    SimulatedChannelLayer layer{host(), DeviceProfile::Default()};
    JavaBridge::ScopedCurrent current{layer};
};

TEST_F(ShippedContent, TheBuildListHasSplashLoadingAndGameAndEachLoads) {
    ContentLibrary library(ContentFolder::Locate());
    library.AddBuildList(host().Scenes());
    const char* names[] = {"Splash", "Loading", "Game"};
    LogCapture capture;
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(host().Scenes().BuildIndexOf(names[index]), index);
        host().Scenes().LoadScene(index);
        EXPECT_EQ(host().Scenes().ActiveScene().Name(), names[index]);
    }
    EXPECT_EQ(capture.CountLevel(LogLevel::Warning) + capture.CountLevel(LogLevel::Error), 0u);
}

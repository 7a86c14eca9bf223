// The first-run record over restarts of the game on one data folder.
#include "backend/UserDataInfos.h"

#include <gtest/gtest.h>

#include "core/data/DataCache.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Orvane::Services::Backend::UserDataInfos;
using Orvane::Services::DevTools::Cache::DataCache;

class UserDataInfosTest : public platform::testing::RuntimeFixture {
protected:
    void Restart(const std::string& version) {
        host().RunFrame();  // the cache writes through at the frame's end
        // The old runtime has to go before the next one opens the same folder. A plain assignment
        // would build the new runtime while the old one was still alive.
        runtime.reset();
        runtime = std::make_unique<platform::Runtime>(DefaultSettings(folder.Path()));
        runtime->GetDevice().SetAppVersion(version);
    }
};

TEST_F(UserDataInfosTest, OnlyTheRunThatRecordsTheFirstVersionIsAFirstSessionAndTheVersionIsKept) {
    runtime->GetDevice().SetAppVersion("1.2.0");
    EXPECT_TRUE(UserDataInfos::Instance().IsFirstSession);
    EXPECT_EQ(&UserDataInfos::Instance(), &UserDataInfos::Instance());

    // The second run has a newer app version, so a record that was rewritten at each start would
    // show 1.3.0 below instead of the first 1.2.0.
    Restart("1.3.0");
    EXPECT_FALSE(UserDataInfos::Instance().IsFirstSession);
    auto version = DataCache::GetValue(UserDataInfos::FIRST_VERSION_PLAYED);
    ASSERT_TRUE(version);
    EXPECT_EQ(version->Value(), "1.2.0");
}

}  // namespace

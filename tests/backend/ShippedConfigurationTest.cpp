// The configuration files the app ships among its read-only files load as the records they are meant to be.
#include <gtest/gtest.h>

#include "backend/ApplicationController.h"
#include "backend/WorkspaceSettings.h"
#include "core/web/StreamingAssets.h"
#include "tests/support/LoopbackRun.h"

namespace {

using Orvane::Services::Backend::ApplicationController;
using Orvane::Services::Backend::WorkspaceSettings;
using Orvane::Tools::Engine::StreamingAssets;

// Clears any path set for tests, so the files are read from the app's regular read-only folder.
class ShippedConfigurationTest : public webtest::LoopbackRunFixture {
protected:
    ShippedConfigurationTest() { StreamingAssets::SetStreamingAssetsPath(std::nullopt); }
};

TEST_F(ShippedConfigurationTest, TheApplicationAndTheWorkspaceSettingsLoadAndHoldNoKeystorePassword) {
    // Searches the file's raw text before anything is parsed, so the key is found at any depth,
    // even where the record would ignore it.
    auto file = Await(StreamingAssets::GetFile(ApplicationController::FILE_PATH));
    ASSERT_TRUE(file.value) << file.error.value_or("");
    EXPECT_EQ(file.value->find("keystorePass"), std::string::npos) << "a player build ships no keystore password";

    auto application = Await(ApplicationController::GetSelectedApplication(false));
    ASSERT_TRUE(application.value) << application.error.value_or("");
    EXPECT_TRUE((*application.value)->Name);
    EXPECT_TRUE((*application.value)->Slug);
    EXPECT_NO_THROW((*application.value)->GetAndroidVersionCode()) << (*application.value)->VersionNumber;

    auto object = Await(StreamingAssets::GetObject(WorkspaceSettings::FILE_PATH));
    // Checks the file itself first, since WorkspaceSettings::Get falls back to defaults when there
    // is none and would hide its absence. The second half of the condition catches content that is
    // not an object.
    ASSERT_TRUE(object.value && *object.value) << object.error.value_or("not an object");
    auto settings = Await(WorkspaceSettings::Get());
    ASSERT_TRUE(settings.value);
    EXPECT_EQ((*settings.value)->Environment, WorkspaceSettings::ENVIRONMENT::PRODUCTION);
    EXPECT_GT((*settings.value)->RequestTimeout, 0);
}

}  // namespace

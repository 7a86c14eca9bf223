/*
 * Swaps the static environment source and checks that cache keys and asset file names follow it:
 * STAGE puts its name and an underscore in front, PRODUCTION leaves the name bare.
 */
#include "core/workspace/WorkspaceEnvironment.h"

#include <gtest/gtest.h>

#include "core/data/DataCache.h"
#include "core/web/StreamingAssets.h"

namespace {

using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Tools::WorkspaceEnvironment;
using Orvane::Tools::Engine::StreamingAssets;
using ENVIRONMENT = WorkspaceEnvironment::ENVIRONMENT;

TEST(WorkspaceEnvironment, TheRegisteredSourceDecidesTheCurrentEnvironmentOfKeysAndFileNames) {
    // The core library alone has no owner registered.
    EXPECT_EQ(WorkspaceEnvironment::Current(), ENVIRONMENT::PRODUCTION);
    EXPECT_EQ(DataCache::GetCacheKey("SaveCurrentCoins"), "SaveCurrentCoins");

    WorkspaceEnvironment::SetSource([] { return ENVIRONMENT::STAGE; });
    EXPECT_EQ(DataCache::GetCacheKey("SaveCurrentCoins"), "STAGE_SaveCurrentCoins");
    // An environment passed explicitly beats the registered source, so the key stays bare even
    // while STAGE is current.
    EXPECT_EQ(DataCache::GetCacheKey("SaveCurrentCoins", ENVIRONMENT::PRODUCTION), "SaveCurrentCoins");
    EXPECT_EQ(StreamingAssets::GetStreamingAssetPath("shop_catalogue.json"), "STAGE_shop_catalogue.json");

    // Clearing the source restores the bare names and keeps the STAGE lambda from reaching later
    // tests in this process.
    WorkspaceEnvironment::SetSource(nullptr);
    EXPECT_EQ(StreamingAssets::GetStreamingAssetPath("shop_catalogue.json"), "shop_catalogue.json");
    EXPECT_EQ(WorkspaceEnvironment::Name(ENVIRONMENT::LOCAL), "LOCAL");
}

}  // namespace

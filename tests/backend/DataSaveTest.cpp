/*
 * Checks the device side of the user-data store: what a set writes, where a get looks and what
 * survives a restart. A set puts the value into memory and, as JSON text, into the data cache, and
 * adds its key to a stored list. A get takes the value from memory or else loads it from the
 * cache, so the tests restart the run to force the second path. The store's first use also resets
 * the push limits, which makes the order of calls matter. Two short tests cover the workspace
 * environment and the type of form files.
 */
#include "backend/DataSave.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "backend/FormFile.h"
#include "backend/WorkspaceSettings.h"
#include "core/data/CustomUserDataStore.h"
#include "core/data/DataCache.h"
#include "core/engine/MainThreadExecutor.h"
#include "tests/backend/StoreRun.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Orvane::Services::Backend::FormFile;
using Orvane::Services::Backend::WorkspaceSettings;
using Orvane::Services::CustomUserData::DataSave;
using Orvane::Services::CustomUserData::UndefinedKeyException;
using Orvane::Services::DevTools::Cache::CustomUserDataStore;
using Orvane::Services::DevTools::Cache::DataCache;

class DataSaveTest : public backendtest::StoreRunFixture {};

TEST_F(DataSaveTest, ValuesAreKeptAsJSONTextInTheDataCacheAndReadBackAfterARestart) {
    DataSave::Set<int32_t>("NbChestRoomOpened", 3);
    DataSave::Set<std::vector<int64_t>>("OnlineLogger_IdStore", {1, 2, 1782907200000});

    // The number 3 is stored as the JSON string "3", quotes included. The list is kept the same
    // way, as a string that holds its JSON text.
    EXPECT_EQ(DataCache::GetValue("user_data_NbChestRoomOpened")->ToString(), R"("3")");
    EXPECT_EQ(DataCache::GetValue("user_data_OnlineLogger_IdStore")->Value(), "[1,2,1782907200000]");
    EXPECT_EQ(DataCache::GetJSONArray(DataSave::CACHE_KEY)->ToString(),
              R"(["NbChestRoomOpened","OnlineLogger_IdStore"])");
    // Entries named in key_for_keys are the ones removed on logout, so the values belong there and
    // the list of keys does not.
    EXPECT_NE(store().GetString("key_for_keys").find("user_data_NbChestRoomOpened"), std::string::npos);
    EXPECT_EQ(store().GetString("key_for_keys").find(DataSave::CACHE_KEY), std::string::npos)
        << "the key list itself is kept on logout";

    Restart();
    // The order of these checks matters: the get below loads the value into memory, after which
    // ExistInRam is true.
    EXPECT_FALSE(DataSave::ExistInRam("NbChestRoomOpened"));
    EXPECT_TRUE(DataSave::ExistInCache("NbChestRoomOpened"));
    EXPECT_EQ(DataSave::Get<int32_t>("NbChestRoomOpened", 0), 3);
    EXPECT_TRUE(DataSave::ExistInRam("NbChestRoomOpened"));
    EXPECT_EQ(DataSave::Get<std::vector<int64_t>>("OnlineLogger_IdStore", {}),
              (std::vector<int64_t>{1, 2, 1782907200000}));
}

TEST_F(DataSaveTest, AMissingKeyGivesTheDefaultOrThrows) {
    EXPECT_EQ(DataSave::Get<int32_t>("NbChestRoomOpened", 0), 0);
    try {
        DataSave::Get<int32_t>("NbChestRoomOpened");
        FAIL() << "a missing key throws";
    } catch (const UndefinedKeyException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "YOU ARE TRYING TO ACCESS A KEY THAT DOESN'T EXIST THE SHAMEFUL KEY IS \u2192 NbChestRoomOpened");
    }
}

TEST_F(DataSaveTest, TheCoreLibrarysViewOfTheStoreIsThisStore) {
    CustomUserDataStore* store = CustomUserDataStore::Current();
    ASSERT_NE(store, nullptr) << "registered when the program starts";
    // The text is written through the core library's view and read through DataSave, then the
    // other way round, so both have to work on the same values.
    store->SetJSONText("ids", "[4,5]");
    EXPECT_EQ(DataSave::Get<std::vector<int64_t>>("ids"), (std::vector<int64_t>{4, 5}));
    DataSave::Set<bool>("flag", true);
    EXPECT_EQ(store->GetJSONText("flag"), "true");
    EXPECT_EQ(store->GetJSONText("absent"), std::nullopt);
}

TEST(WorkspaceSettings, TheBuildsEnvironmentIsProductionAndKeysCarryNoPrefix) {
    EXPECT_EQ(WorkspaceSettings::GetEnvironment(), WorkspaceSettings::ENVIRONMENT::PRODUCTION);
    EXPECT_EQ(Orvane::Tools::WorkspaceEnvironment::Current(), WorkspaceSettings::ENVIRONMENT::PRODUCTION);
    // With the production environment a cache key is used exactly as given.
    EXPECT_EQ(DataCache::GetCacheKey("SaveCurrentCoins"), "SaveCurrentCoins");
}

TEST(FormFile, TheMimeTypeFollowsTheNamesExtensionUnlessGiven) {
    struct Case {
        const char* name;
        std::optional<std::string> type;
    };
    // Only the part after the last dot decides, so "archive.json.gz" is judged by "gz" and gets no
    // type. A name without a dot is taken whole, which is why "png" alone gives image/png.
    const Case cases[] = {{"shot.png", "image/png"},     {"catalogue.json", "text/json"},
                          {"skins.assetbundle", "text"}, {"notes.txt", std::nullopt},
                          {"png", "image/png"},          {"archive.json.gz", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormFile({1, 2}, c.name).MimeType, c.type) << c.name;
    }
    EXPECT_EQ(FormFile({}, "shot.png", "application/x-custom").MimeType, "application/x-custom");
}

}  // namespace

namespace {


// Keys of an earlier run stay listed: a new key adds to the stored list and ClearCache reaches the older keys too.
TEST_F(DataSaveTest, TheKeyListOfEarlierRunsIsKept) {
    DataSave::Set<int32_t>("old", 1);
    // After the restart the list exists only in the cache. It has to be read before "new" is
    // added, or the stored list would become ["new"].
    Restart();
    EXPECT_EQ(DataSave::CachedKeys(), std::vector<std::string>{"old"});
    DataSave::Set<int32_t>("new", 2);
    EXPECT_EQ(DataCache::GetJSONArray(DataSave::CACHE_KEY)->ToString(), R"(["old","new"])");

    Restart();
    // Neither value has been loaded into memory in this run, so clearing has to find both through
    // the stored list.
    DataSave::ClearCache();
    EXPECT_FALSE(DataSave::Exist("old"));
    EXPECT_FALSE(DataSave::Exist("new"));
    EXPECT_EQ(DataSave::CachedKeys(), (std::vector<std::string>{"old", "new"})) << "clearing keeps the keys listed";
}

TEST_F(DataSaveTest, ClearDropsTheValueButKeepsTheKeyListed) {
    DataSave::Set<int32_t>("a", 1);
    DataSave::Set<int32_t>("b", 2);
    DataSave::Clear("a");
    EXPECT_FALSE(DataSave::Exist("a"));
    EXPECT_THROW(DataSave::Get<int32_t>("a"), UndefinedKeyException);
    EXPECT_EQ(DataSave::Get<int32_t>("b"), 2);
    EXPECT_EQ(DataCache::GetJSONArray(DataSave::CACHE_KEY)->ToString(), R"(["a","b"])");
    Restart();
    // Still absent after a restart, so Clear removed the cached entry and not only the copy in
    // memory.
    EXPECT_FALSE(DataSave::Exist("a"));
    EXPECT_EQ(DataSave::Get<int32_t>("b", 0), 2);
}

TEST_F(DataSaveTest, AStoredNullGivesTheDefault) {
    // The text "null" goes into the cache but not into memory. A get treats it as a missing key:
    // it returns the default 7, or throws when none is given.
    DataSave::SetText("gone", "null");
    EXPECT_FALSE(DataSave::ExistInRam("gone"));
    EXPECT_TRUE(DataSave::ExistInCache("gone"));
    EXPECT_EQ(DataSave::Get<int32_t>("gone", 7), 7);
    EXPECT_THROW(DataSave::Get<int32_t>("gone"), UndefinedKeyException);
    EXPECT_EQ(DataSave::RetrieveFromCache("gone"), "null");
}

// Settings made before the store's first use give way to the defaults when it is first used.
TEST_F(DataSaveTest, TheFirstUseSwitchesBothTriggersOnWithTheirDefaults) {
    DataSave::SetMaxSetPush(DataSave::kDisabled);
    DataSave::SetMaxTimePush(5);
    EXPECT_FALSE(DataSave::SetPushEnabled());
    EXPECT_EQ(DataSave::MAX_TIME_PUSH(), 5);
    // Exist is the first use here. Even this query runs the store's start-up, which replaces the
    // disabled set limit and the 5 seconds with the defaults.
    EXPECT_FALSE(DataSave::Exist("k"));
    EXPECT_TRUE(DataSave::SetPushEnabled());
    EXPECT_TRUE(DataSave::TimePushEnabled());
    EXPECT_EQ(DataSave::MAX_SET_PUSH(), DataSave::DEFAULT_MAX_SET_PUSH);
    EXPECT_EQ(DataSave::MAX_TIME_PUSH(), DataSave::DEFAULT_MAX_TIME_PUSH);
}

}  // namespace

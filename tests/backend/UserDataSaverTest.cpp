// The save-module registry against the real data cache and the loopback backend.

#include "backend/UserDataSaver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ScoreSaveModule.h"
#include "backend/ShopSaveModule.h"
#include "core/data/DataCache.h"
#include "platform/json/JSON.h"
#include "tests/backend/BackendRun.h"

namespace {

using backendtest::ReceivedRequest;
using backendtest::Reply;
using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::NotImplementedException;
using Orvane::Services::CustomUserData::DataSaveModule;
using Orvane::Services::CustomUserData::GlobalSaveModule;
using Orvane::Services::CustomUserData::ScoreSaveModule;
using Orvane::Services::CustomUserData::ShopSaveModule;
using Orvane::Services::CustomUserData::UserDataSaver;
using Orvane::Services::DevTools::Cache::DataCache;

class UserDataSaverTest : public backendtest::BackendRunFixture {
protected:
    // The body and status are captured by value, as the handler answers long after this call has
    // returned. Calling it again changes the answer for later pulls.
    void AnswerPull(std::string body, int status = 200) {
        server.On("POST", Path(UserDataSaver::PullRoute),
                  [body, status](const ReceivedRequest&) { return Reply(status, body); });
    }
    std::string Sent(const char* field) const { return server.Requests().back().Field(field).value_or("<none>"); }
};

TEST_F(UserDataSaverTest, ModulesAreRegisteredOnceRestoredFromTheCacheAndTypeChecked) {
    auto score = UserDataSaver::AddModule<ScoreSaveModule>("score");
    // Adding a name again with the same type returns the module already there. With another type
    // both AddModule and GetModule throw, whereas a name that was never added just gives null.
    EXPECT_EQ(UserDataSaver::AddModule<ScoreSaveModule>("score"), score);
    EXPECT_EQ(UserDataSaver::GetModule<ScoreSaveModule>("score"), score);
    EXPECT_EQ(UserDataSaver::GetModule<ScoreSaveModule>("absent"), nullptr);
    EXPECT_THROW(UserDataSaver::AddModule<ShopSaveModule>("score"), std::invalid_argument);
    EXPECT_THROW(UserDataSaver::GetModule<ShopSaveModule>("score"), std::invalid_argument);

    // SetBestScore comes first, so the caching done by SetScore takes both values along. The coins
    // change memory only and need the explicit Cache call.
    score->SetBestScore(12, "weekly");
    score->SetScore(40);  // caches the module
    UserDataSaver::SetInt("coins", 5);
    UserDataSaver::Cache();
    EXPECT_EQ(DataCache::GetJSONObject("USER_DATA_score")->ToString(),
              R"({"score":40,"BestScores":[{"rankId":"weekly","score":12}]})");

    Restart();
    // The module is a new object that fills itself from the cache as it is added. A ranking that
    // was never recorded answers 0.
    auto restored = UserDataSaver::AddModule<ScoreSaveModule>("score");
    EXPECT_NE(restored, score);
    EXPECT_EQ(restored->Score(), 40);
    EXPECT_EQ(restored->GetBestScore("weekly"), 12);
    EXPECT_EQ(restored->GetBestScore("daily"), 0);
    EXPECT_EQ(UserDataSaver::GetInt("coins", 0), 5);
}

TEST_F(UserDataSaverTest, TheGlobalAccessorsChangeMemoryOnly) {
    UserDataSaver::SetString("name", "Ada");
    UserDataSaver::SetFloat("speed", 1.5f);
    // Setting a null node leaves no key behind.
    UserDataSaver::SetNode("nothing", nullptr);
    EXPECT_EQ(UserDataSaver::GetString("name", ""), "Ada");
    EXPECT_FLOAT_EQ(UserDataSaver::GetFloat("speed", 0), 1.5f);
    EXPECT_FALSE(UserDataSaver::GlobalDataHasKey("nothing"));
    EXPECT_EQ(UserDataSaver::GetInt("absent", 3), 3);
    // A module is cached under "USER_DATA_" followed by its name, and "default" is the name of the
    // global one. Nothing is there yet, although the setters above have run.
    EXPECT_EQ(DataCache::GetJSONObject("USER_DATA_default"), nullptr);
    UserDataSaver::DeleteGlobalData("name");
    EXPECT_FALSE(UserDataSaver::GlobalDataHasKey("name"));
    // Without a key the whole global data is emptied, not just one entry.
    UserDataSaver::DeleteGlobalData();
    EXPECT_FALSE(UserDataSaver::GlobalDataHasKey("speed"));
}

TEST_F(UserDataSaverTest, APushCachesAndSendsAllModulesOneOrSeveral) {
    server.On("POST", Path(UserDataSaver::PushRoute),
              [](const ReceivedRequest&) { return Reply(200, R"({"status":1,"data":{}})"); });
    UserDataSaver::AddModule<ShopSaveModule>("shop")->Unlock("skin-1");
    // The global module needs no AddModule. The expected text below follows the order of first
    // use: shop, then default through this call, then score.
    UserDataSaver::SetInt("coins", 5);
    UserDataSaver::AddModule<ScoreSaveModule>("score");

    ASSERT_TRUE(Await(UserDataSaver::Push()).value);
    EXPECT_EQ(Sent("custom_user_data"),
              R"({"shop":{"unlocked_elements":["skin-1"]},"default":{"coins":5},"score":{"score":0,"BestScores":[]}})");
    EXPECT_EQ(DataCache::GetJSONObject("USER_DATA_shop")->ToString(), R"({"unlocked_elements":["skin-1"]})");

    ASSERT_TRUE(Await(UserDataSaver::Push("default")).value);
    EXPECT_EQ(Sent("custom_user_data"), R"({"default":{"coins":5}})");
    // A name that belongs to no module is left out of the request and does not make the push fail.
    ASSERT_TRUE(Await(UserDataSaver::Push(std::vector<std::string>{"score", "absent"})).value);
    EXPECT_EQ(Sent("custom_user_data"), R"({"score":{"score":0,"BestScores":[]}})");

    server.On("POST", Path(UserDataSaver::PushRoute), [](const ReceivedRequest&) { return Reply(500, "{}"); });
    EXPECT_TRUE(Await(UserDataSaver::Push()).error.has_value());
}

TEST_F(UserDataSaverTest, APullReplacesTheNamedModulesAndSkipsWhatIsNotAnObject) {
    auto shop = UserDataSaver::AddModule<ShopSaveModule>("shop");
    shop->Unlock("old");
    UserDataSaver::SetInt("coins", 5);
    // The reply covers three cases: an object for a registered module, a text where an object
    // belongs, and an object for a name nobody registered.
    AnswerPull(R"({"status":1,"data":{"custom_user_data":{)"
               R"("shop":{"active_element":"a","unlocked_elements":["a","b"]},"default":"broken","stranger":{}}}})");

    auto pulled = Await(UserDataSaver::Pull());
    ASSERT_EQ(pulled.value, true) << pulled.error.value_or("");
    // A pull without names asks for all the modules registered so far.
    EXPECT_EQ(Sent("containers_id"), R"(["shop","default"])");
    EXPECT_EQ(shop->Activated(), "a");
    EXPECT_EQ(shop->unlockedElements, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(UserDataSaver::GetInt("coins", 0), 5) << "the module handed a text keeps its state";
    UserDataSaver::SetInt("coins", 6);
    // The pulled state is written to the cache as well, and "old" is gone from it: the reply
    // replaces the list and does not add to it.
    EXPECT_EQ(DataCache::GetJSONObject("USER_DATA_shop")->ToString(),
              R"({"active_element":"a","unlocked_elements":["a","b"]})");
    EXPECT_EQ(UserDataSaver::GetModule<GlobalSaveModule>("stranger"), nullptr);

    // A reply that succeeds but lacks "custom_user_data" fails with a message of its own. Neither
    // this failure nor the server's error below touches the modules.
    AnswerPull(R"({"status":1,"data":{"other":{}}})");
    EXPECT_EQ(Await(UserDataSaver::Pull()).error, UserDataSaver::kNoCustomUserData);
    AnswerPull("{}", 500);
    EXPECT_TRUE(Await(UserDataSaver::Pull()).error.has_value());
    EXPECT_EQ(shop->Activated(), "a");
}

TEST(SaveModules, TheirJSONFormsAndRules) {
    ShopSaveModule shop;
    // Both fields are left out while they have nothing to hold.
    EXPECT_EQ(shop.ToJSON()->ToString(), "{}");
    // Only an unlocked element can be activated; for another one the call changes nothing and does
    // not throw.
    shop.Activate("never-unlocked");
    EXPECT_EQ(shop.Activated(), std::nullopt);
    shop.Unlock("a");
    // Unlocking an element twice keeps it once in the list.
    shop.Unlock("a");
    shop.Activate("a");
    EXPECT_TRUE(shop.IsActive("a"));
    EXPECT_EQ(shop.ToJSON()->ToString(), R"({"active_element":"a","unlocked_elements":["a"]})");

    ScoreSaveModule score;
    // The entry 3 is not an object and is skipped, and the two entries for "w" end as one, with 4.
    score.Init(JSONNode::Parse(R"({"score":9,"BestScores":[{"rankId":"w","score":1},3,{"rankId":"w","score":4}]})")
                   ->AsObject());
    EXPECT_EQ(score.Score(), 9);
    EXPECT_EQ(score.ToJSON()->ToString(), R"({"score":9,"BestScores":[{"rankId":"w","score":4}]})");

    GlobalSaveModule global;
    // Init with null must leave the module ready to take values.
    global.Init(nullptr);
    global.Set("k", JSONNode::FromObject(1));
    EXPECT_TRUE(global.HasKey("k"));

    // This class overrides nothing, so the calls below reach the base's own versions, which throw.
    class Bare : public DataSaveModule {
    public:
        Bare() : DataSaveModule(-1, TIME_UNIT::Milliseconds, false) {}
    } bare;
    EXPECT_THROW(bare.ToJSON(), NotImplementedException);
    EXPECT_THROW(bare.Init(nullptr), NotImplementedException);
    EXPECT_THROW(bare.GetPageIndex(), NotImplementedException);
}

}  // namespace

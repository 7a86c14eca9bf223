// The player session kept across restarts, the member sessions kept in memory, and the language codes sent with
// requests, each in a whole run over a fresh data folder.
#include "backend/Session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/LanguageConverter.h"
#include "backend/MemberController.h"
#include "core/data/DataCache.h"
#include "core/encryption/OrvaneEncryption.h"
#include "core/encryption/OrvaneEncryptionSettings.h"
#include "platform/device/Device.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONObjectPtr;
using Orvane::Services::Backend::MemberController;
using Orvane::Services::Backend::Session;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::DevTools::Language::LanguageConverter;
using platform::DeviceLanguage;
using Zorbel::Tools::Encryption::OrvaneEncryption;
using Zorbel::Tools::Encryption::OrvaneEncryptionSettings;
using ENVIRONMENT = MemberController::ENVIRONMENT;

// Restart replaces the runtime over the same folder, so whatever a test reads afterwards must come
// from the data cache. The encryption settings are not part of the runtime: they last through a
// restart and are cleared only when the fixture is destroyed.
class SessionTest : public platform::testing::RuntimeFixture {
protected:
    // Clears the shared settings so that one test's pass phrase does not reach the next.
    ~SessionTest() override { OrvaneEncryptionSettings::SetInstance(nullptr); }

    static void UsePassPhrase(std::string phrase) {
        auto settings = std::make_shared<OrvaneEncryptionSettings>();
        settings->PassPhrase = std::move(phrase);
        OrvaneEncryptionSettings::SetInstance(settings);
    }

    std::string DeviceId() { return runtime->GetDevice().DeviceId(); }

    // The old run is destroyed first; assigning directly would build the new one while the old was
    // still alive.
    void Restart() {
        runtime.reset();
        runtime = std::make_unique<platform::Runtime>(DefaultSettings(folder.Path()));
    }
};

// Reading the session for the first time fills in the device id but must not create a stored
// entry.
TEST_F(SessionTest, AFreshSessionIsAnonymousOnThisDeviceAndWritesNothing) {
    const Session& session = Session::Instance();
    EXPECT_TRUE(session.IsAnonymous);
    EXPECT_FALSE(session.IsOpen());
    EXPECT_FALSE(session.Token);
    EXPECT_EQ(session.DeviceId, DeviceId());
    EXPECT_FALSE(DataCache::HasDataKey(Session::CACHE_KEY));
    EXPECT_EQ(&Session::Instance(), &session);
}

TEST_F(SessionTest, ALoginIsSavedInOrderAndAClosedSessionKeepsItsDeviceAcrossARestart) {
    UsePassPhrase("0123456789abcdefghijklmnopqrstuv");
    Session::Instance().Init(
        JSONNode::Parse(R"({"id":"u-7","token":"tok-1","now":"2026-07-01T12:00:00+00:00","isAnonymous":false})")
            ->AsObject());
    const JSONObjectPtr stored = DataCache::GetJSONObject(Session::CACHE_KEY);
    // The device id comes first although the login object did not contain it; the other keys
    // follow in the order checked here.
    EXPECT_EQ(stored->Keys(), (std::vector<std::string>{"deviceId", "id", "token", "now", "isAnonymous"}));
    EXPECT_EQ((*stored)["deviceId"].Value(), DeviceId());
    EXPECT_EQ((*stored)["id"].Value(), "u-7");
    EXPECT_EQ((*stored)["now"].Value(), "2026-07-01T12:00:00+00:00");
    EXPECT_FALSE((*stored)["isAnonymous"].AsBool());
    // The stored token is an object with an "encrypted" member, not a plain string.
    EXPECT_EQ(OrvaneEncryption::Decrypt((*stored)["token"]["encrypted"].Value()), "tok-1");
    // Looks at the raw text under the full cache key, so the token would be found wherever in the
    // entry it stood.
    EXPECT_EQ(store().GetString(DataCache::GetCacheKey(Session::CACHE_KEY)).find("tok-1"), std::string::npos)
        << "the token is never stored in the clear";

    Restart();
    EXPECT_EQ(Session::Instance().Id, "u-7");
    EXPECT_EQ(Session::Instance().Token, "tok-1");
    EXPECT_FALSE(Session::Instance().IsAnonymous);
    // Closing forgets the id and the token but keeps the device id and the last "now". The restart
    // after it shows that the closed state was saved as well.
    Session::Instance().Close();

    Restart();
    const Session& reopened = Session::Instance();
    EXPECT_EQ(reopened.DeviceId, DeviceId());
    EXPECT_FALSE(reopened.Id);
    EXPECT_FALSE(reopened.Token);
    EXPECT_EQ(reopened.Now, "2026-07-01T12:00:00+00:00");
}

TEST_F(SessionTest, WithoutAPassPhraseTheTokenLivesForTheRunOnlyAndOlderPlainEntriesStillRead) {
    // Settings exist but hold no pass phrase, so there is nothing to encrypt with. The token then
    // stays in memory and is left out of the stored entry, while the id is still saved.
    OrvaneEncryptionSettings::SetInstance(std::make_shared<OrvaneEncryptionSettings>());
    Session::Instance().Init(JSONNode::Parse(R"({"id":"u-7","token":"tok-1"})")->AsObject());
    EXPECT_EQ(Session::Instance().Token, "tok-1");
    EXPECT_FALSE(DataCache::GetJSONObject(Session::CACHE_KEY)->Has("token"));
    Restart();
    EXPECT_EQ(Session::Instance().Id, "u-7");
    EXPECT_FALSE(Session::Instance().Token);

    // An entry written before tokens were encrypted.
    DataCache::CacheJSONObject(Session::CACHE_KEY,
                               JSONNode::Parse(R"({"deviceId":"d","id":"u-8","token":"old-plain"})")->AsObject());
    // The entry was written straight to the cache, behind the live session, so a restart is needed
    // to read it. Its token is a plain string and is taken as it stands, even without a pass
    // phrase.
    Restart();
    EXPECT_EQ(Session::Instance().Token, "old-plain");
}

TEST_F(SessionTest, AReloadDoesNotSaveAndAStoredDeviceIdWins) {
    Session session;
    // The second argument marks a reload: the values are taken over but not written back. Without
    // it, as in the login test, Init saves.
    session.Init(JSONNode::Parse(R"({"deviceId":"kept-device","id":"u-1"})")->AsObject(), true);
    EXPECT_EQ(session.DeviceId, "kept-device");
    EXPECT_TRUE(session.IsAnonymous) << "kept from before when the object does not say";
    EXPECT_FALSE(DataCache::HasDataKey(Session::CACHE_KEY));
}

TEST_F(SessionTest, MemberSessionsLiveInMemoryAndALogOutLeavesTheLocalOne) {
    auto& sessions = MemberController::SESSIONS();
    ASSERT_EQ(sessions.size(), 3u);
    for (auto& [environment, session] : sessions) {
        // Member sessions use the device id with a prefix, so "abc" would become "ADMIN_abc", and
        // the player's session keeps the bare one.
        EXPECT_EQ(session->DeviceId, "ADMIN_" + DeviceId());
        EXPECT_FALSE(MemberController::IsSessionOpen(environment));
        session->Open(JSONNode::Parse(R"({"id":"m-1","token":"mt"})")->AsObject());
    }
    EXPECT_TRUE(MemberController::IsSessionOpen());
    // Removes only the token and leaves the id, to show that one of the two is not enough.
    sessions.at(ENVIRONMENT::STAGE)->Token.reset();
    EXPECT_FALSE(MemberController::IsSessionOpen(ENVIRONMENT::STAGE)) << "open only with both id and token";

    MemberController::LogOut();
    EXPECT_FALSE(MemberController::IsSessionOpen(ENVIRONMENT::PRODUCTION));
    // The token of this session was already gone, so the cleared id is what shows that the log-out
    // reached it.
    EXPECT_FALSE(sessions.at(ENVIRONMENT::STAGE)->Id);
    EXPECT_TRUE(MemberController::IsSessionOpen(ENVIRONMENT::LOCAL));
    // The device id comes last here, unlike in the player's stored session, and neither "now" nor
    // "isAnonymous" is written when it was not given.
    EXPECT_EQ(sessions.at(ENVIRONMENT::LOCAL)->ToJSON()->ToString(),
              R"({"id":"m-1","token":"mt","deviceId":"ADMIN_)" + DeviceId() + R"("})");

    Restart();
    EXPECT_FALSE(MemberController::IsSessionOpen(ENVIRONMENT::LOCAL)) << "nothing survives a restart";
}

// Each row sets a device language and checks three results: the language recognised, its code in
// one table and its code for the back end. A language without a code of its own gets "en": "be"
// gives "by" in the first and "en" in the second.
TEST_F(SessionTest, TheLanguageCodesOfBothTables) {
    struct Case {
        const char* setting;
        DeviceLanguage language;
        const char* local;
        const char* back;
    };
    const Case cases[] = {
        {"de", DeviceLanguage::German, "de", "en"},
        {"fr", DeviceLanguage::French, "fr", "fr"},
        {"zh", DeviceLanguage::Chinese, "zh", "en"},
        {"zh-Hans", DeviceLanguage::ChineseSimplified, "en", "en"},
        {"zh-Hant", DeviceLanguage::ChineseTraditional, "en", "en"},
        {"be", DeviceLanguage::Belarusian, "by", "en"},
        {"he", DeviceLanguage::Hebrew, "iw", "en"},
        {"id", DeviceLanguage::Indonesian, "in", "en"},
        {"klingon", DeviceLanguage::Unknown, "en", "en"},
    };
    for (const Case& c : cases) {
        runtime->GetDevice().SetLanguage(c.setting);
        EXPECT_EQ(LanguageConverter::SystemLanguage(), c.language) << c.setting;
        EXPECT_EQ(LanguageConverter::GetSystemLanguageFormated(), c.local) << c.setting;
        EXPECT_EQ(LanguageConverter::GetSystemLanguageFormatedForBack(), c.back) << c.setting;
    }
    ASSERT_NE(LanguageConverter::GetDictionary(true), nullptr);
    // The sizes are fixed on purpose, so adding or removing a language in either table means
    // updating the count here.
    EXPECT_EQ(LanguageConverter::GetDictionary(true)->size(), 41u);
    EXPECT_EQ(LanguageConverter::GetDictionary(false)->size(), 2u);
}

// Listeners hear the player's id when a session opens, not again for the same account, and once more for the stored
// session of a later run when it is read back or, when it was read first, as they are added.
TEST_F(SessionTest, ListenersHearEachOpeningAndAStoredSessionReadBack) {
    std::vector<std::string> heard;
    // Adds one more listener at every call, all writing to the same list, so the number of entries
    // also tells how many listeners heard an opening.
    const auto listen = [&] { Session::AddOpenedListener([&](const std::string& id) { heard.push_back(id); }); };
    listen();
    Session& session = Session::Instance();
    EXPECT_TRUE(heard.empty()) << "an anonymous session is not open";
    session.Init(JSONNode::Parse(R"({"id":"u-7","isAnonymous":false})")->AsObject());
    // The same id with a different "now" is not a new opening, so the list still has one entry
    // afterwards.
    session.Init(JSONNode::Parse(R"({"id":"u-7","isAnonymous":false,"now":"later"})")->AsObject());
    EXPECT_EQ(heard, std::vector<std::string>{"u-7"});
    session.Close();
    session.Init(JSONNode::Parse(R"({"id":"u-8","isAnonymous":false})")->AsObject());
    EXPECT_EQ(heard, (std::vector<std::string>{"u-7", "u-8"}));

    Restart();
    heard.clear();
    // Added before the session is first read in this run. The Instance() call below reads the
    // stored "u-8" back, and that counts as an opening.
    listen();
    EXPECT_TRUE(heard.empty()) << "the listeners of the last run are gone and nothing is read yet";
    EXPECT_TRUE(Session::Instance().IsOpen());
    EXPECT_EQ(heard, std::vector<std::string>{"u-8"});
    // The session is already open by now, so only the new listener is called: one entry from each
    // of the two, not three.
    listen();
    EXPECT_EQ(heard, (std::vector<std::string>{"u-8", "u-8"})) << "one added to an open session hears it at once";
}

}  // namespace

// The player session kept across restarts, the member sessions kept in memory, and the language codes sent with
// requests, each in a whole run over a fresh data folder.
#include "backend/Session.h"

#include <gtest/gtest.h>

#include "backend/LanguageConverter.h"
#include "backend/MemberController.h"
#include "core/data/DataCache.h"
#include "platform/device/Device.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Services::Backend::MemberController;
using Orvane::Services::Backend::Session;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::DevTools::Language::LanguageConverter;
using platform::DeviceLanguage;
using ENVIRONMENT = MemberController::ENVIRONMENT;

class SessionTest : public platform::testing::RuntimeFixture {
protected:
    std::string DeviceId() { return runtime->GetDevice().DeviceId(); }

    void Restart() {
        runtime.reset();
        runtime = std::make_unique<platform::Runtime>(DefaultSettings(folder.Path()));
    }
};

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
    Session::Instance().Init(
        JSONNode::Parse(R"({"id":"u-7","token":"tok-1","now":"2026-07-01T12:00:00+00:00","isAnonymous":false})")
            ->AsObject());
    EXPECT_EQ(DataCache::GetJSONObject(Session::CACHE_KEY)->ToString(),
              R"({"deviceId":")" + DeviceId() +
                  R"(","id":"u-7","token":"tok-1","now":"2026-07-01T12:00:00+00:00","isAnonymous":false})");

    Restart();
    EXPECT_EQ(Session::Instance().Id, "u-7");
    EXPECT_EQ(Session::Instance().Token, "tok-1");
    EXPECT_FALSE(Session::Instance().IsAnonymous);
    Session::Instance().Close();

    Restart();
    const Session& reopened = Session::Instance();
    EXPECT_EQ(reopened.DeviceId, DeviceId());
    EXPECT_FALSE(reopened.Id);
    EXPECT_FALSE(reopened.Token);
    EXPECT_EQ(reopened.Now, "2026-07-01T12:00:00+00:00");
}

TEST_F(SessionTest, AReloadDoesNotSaveAndAStoredDeviceIdWins) {
    Session session;
    session.Init(JSONNode::Parse(R"({"deviceId":"kept-device","id":"u-1"})")->AsObject(), true);
    EXPECT_EQ(session.DeviceId, "kept-device");
    EXPECT_TRUE(session.IsAnonymous) << "kept from before when the object does not say";
    EXPECT_FALSE(DataCache::HasDataKey(Session::CACHE_KEY));
}

TEST_F(SessionTest, MemberSessionsLiveInMemoryAndALogOutLeavesTheLocalOne) {
    auto& sessions = MemberController::SESSIONS();
    ASSERT_EQ(sessions.size(), 3u);
    for (auto& [environment, session] : sessions) {
        EXPECT_EQ(session->DeviceId, "ADMIN_" + DeviceId());
        EXPECT_FALSE(MemberController::IsSessionOpen(environment));
        session->Open(JSONNode::Parse(R"({"id":"m-1","token":"mt"})")->AsObject());
    }
    EXPECT_TRUE(MemberController::IsSessionOpen());
    sessions.at(ENVIRONMENT::STAGE)->Token.reset();
    EXPECT_FALSE(MemberController::IsSessionOpen(ENVIRONMENT::STAGE)) << "open only with both id and token";

    MemberController::LogOut();
    EXPECT_FALSE(MemberController::IsSessionOpen(ENVIRONMENT::PRODUCTION));
    EXPECT_FALSE(sessions.at(ENVIRONMENT::STAGE)->Id);
    EXPECT_TRUE(MemberController::IsSessionOpen(ENVIRONMENT::LOCAL));
    EXPECT_EQ(sessions.at(ENVIRONMENT::LOCAL)->ToJSON()->ToString(),
              R"({"id":"m-1","token":"mt","deviceId":"ADMIN_)" + DeviceId() + R"("})");

    Restart();
    EXPECT_FALSE(MemberController::IsSessionOpen(ENVIRONMENT::LOCAL)) << "nothing survives a restart";
}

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
    EXPECT_EQ(LanguageConverter::GetDictionary(true)->size(), 41u);
    EXPECT_EQ(LanguageConverter::GetDictionary(false)->size(), 2u);
}

}  // namespace

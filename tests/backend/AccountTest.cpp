// The player's side of the backend client in whole runs: the start-up gate's answers, the local profile with its
// wallets and streak dates across restarts, user records, merges into the profile and action tokens.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "backend/Account.h"
#include "backend/ActionToken.h"
#include "backend/SDK.h"
#include "backend/SelfUser.h"
#include "backend/Session.h"
#include "core/data/DataCache.h"
#include "platform/log/Log.h"
#include "tests/backend/BackendRun.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONObjectPtr;
using Orvane::Services::Backend::Account;
using Orvane::Services::Backend::ActionToken;
using Orvane::Services::Backend::SDK;
using Orvane::Services::Backend::SelfUser;
using Orvane::Services::Backend::Session;
using Orvane::Services::Backend::User;
using Orvane::Services::DevTools::Cache::CachedData;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::MetaGame::Shop::CURRENCY;

// Exercises the start-up gate, the local profile, user records, profile merges and action tokens,
// mostly on a data folder that outlives a simulated restart. GetMyLocalProfile returns the record
// held in memory, while StoredProfile parses the entry in the cache, so a test can tell a change
// that was saved from one that was not. StoreProfileByHand plants an entry, and a Restart is
// needed before the profile is read from it. Opening a session switches the profile to another key
// and so to another record.
JSONObjectPtr Object(const std::string& text) {
    return JSONNode::Parse(text)->AsObject();
}

class AccountRun : public webtest::LoopbackRunFixture {
protected:
    // A promise that succeeds gives the text <resolved>, so an unexpected success shows up as a
    // readable mismatch in the comparison.
    template <class T>
    std::string ErrorOf(const platform::Promise<T>& promise) {
        return Await(promise).error.value_or("<resolved>");
    }
    // The profile as the store holds it, not as the run's record stands.
    JSONObjectPtr StoredProfile() {
        // The key is looked up on each call, so once a session is open this reads that account's
        // entry. An entry must already exist under the key. The profile is the first element of
        // the entry's data array.
        return (*Object(*DataCache::GetData(Account::LocalProfileKey())))["data"][0].AsObject();
    }
    // A profile entry written as an older build, or another device culture, left it.
    void StoreProfileByHand(const std::string& profile, double date, int64_t lifetime) {
        // Builds the same envelope the cache uses: the data array, a lifetime and a date, both in
        // milliseconds. The date is cut to a whole number so that it is written without a fraction
        // or an exponent.
        const std::string entry = R"({"data":[)" + profile + R"(],"lifetime":)" + std::to_string(lifetime) +
                                  R"(,"date":)" + std::to_string(static_cast<int64_t>(date)) + "}";
        DataCache::StoreData("UserAccount_LOCAL", entry);
    }
};

TEST_F(AccountRun, TheStartUpGateAnswersAsItsCallSequencesSay) {
    struct Call {
        bool autoCreateAccount;
        bool isSDKInit;
        const char* expected;  // nullptr: resolved
    };
    struct Case {
        const char* name;
        std::vector<Call> calls;
        int authentified;
    };
    // A success is kept and a failure is not. In the second case the later call asks for an
    // account but receives the start-up that already resolved, so nothing is authentified. In the
    // last case the first call fails and counts one, the second succeeds without an account, and
    // the third gets that success, which leaves the count at one.
    const Case cases[] = {
        {"an account is refused, and asked again",
         {{true, false, "OFFLINE SELECTED"}, {true, false, "OFFLINE SELECTED"}},
         2},
        {"without an account first, then the same start-up", {{false, false, nullptr}, {true, false, nullptr}}, 0},
        {"from inside the start-up", {{true, true, nullptr}}, 0},
        {"a failure is replaced by the next start-up",
         {{true, false, "OFFLINE SELECTED"}, {false, false, nullptr}, {true, false, nullptr}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a client that has not started yet, since both a kept start-up and the
        // count of attempts would otherwise carry over from the case before.
        Restart();
        platform::LogCapture log;
        backendtest::AllLogTags tags;
        for (const Call& call : c.calls) {
            auto outcome = Await(SDK::Init(call.autoCreateAccount, false, call.isSDKInit));
            if (call.expected) {
                EXPECT_EQ(outcome.error, call.expected);
            } else {
                EXPECT_TRUE(outcome.value) << outcome.error.value_or("");
            }
        }
        EXPECT_EQ(Account::AuthentifyCount(), c.authentified);
        EXPECT_EQ(log.Contains("OFFLINE SELECTED"), c.authentified > 0) << "a failed start-up is logged";
    }
}

TEST_F(AccountRun, EveryAccountOperationIsRefusedAtOnceAndTheSessionIsUntouched) {
    const std::string before = Session::Instance().ToJSON()->ToString();
    // A braced list is evaluated from left to right, so each operation has been awaited before the
    // next one starts.
    const std::vector<std::string> errors = {
        ErrorOf(Account::Create("m", "p", "f", "l", "s")),
        ErrorOf(Account::CreateAnonymous(Object(R"({"team":"quon"})"))),
        ErrorOf(Account::Login("m", "p")),
        ErrorOf(Account::LoginWithFacebook(Object("{}"))),
        ErrorOf(Account::LoginWithFacebook("m", "id", "f", "l", 1, "b", "li", "ln", "at")),
        ErrorOf(Account::Authentify()),
        ErrorOf(Account::AskForgottenPassword("m")),
        ErrorOf(Account::CheckSlugAvailable("s")),
        ErrorOf(Account::Resume()),
        ErrorOf(Account::UpdateUserName("n")),
        ErrorOf(Account::UpdateUser("s", "f", "l", 0, "b", nullptr)),
    };
    for (const auto& error : errors) EXPECT_EQ(error, Account::kOffline);
    EXPECT_EQ(Session::Instance().ToJSON()->ToString(), before);
    // The refused operations must not even have written an unchanged session to the cache.
    EXPECT_FALSE(DataCache::HasDataKey(Session::CACHE_KEY));
    // Reloading fails for a different reason than the others: it needs a logged-in user, and that
    // is the error it reports.
    EXPECT_EQ(ErrorOf(Account::ReloadMyself(true)), Account::kNotLoggedIn);
}

TEST_F(AccountRun, TheLocalProfileIsMadeOnceWithNoExpiryAndAStaleOneIsStillRead) {
    auto profile = Account::GetMyLocalProfile();
    EXPECT_EQ(Account::LocalProfileKey(), "UserAccount_LOCAL");
    EXPECT_EQ(profile->Id, "LOCAL");
    EXPECT_EQ(profile->Wallets.size(), 3u);
    EXPECT_EQ(profile->Wallets.begin()->first, CURRENCY::COINS);
    EXPECT_EQ(profile->DailyRewardStrikeStart, SelfUser::kMinDate);
    EXPECT_EQ(profile->LastCheckin, SelfUser::kMinDate);
    // This compares pointers, not contents, so a second record with equal values would fail.
    EXPECT_EQ(Account::GetMyLocalProfile(), profile) << "the same record for the whole run";
    const auto entry = Object(*DataCache::GetData("UserAccount_LOCAL"));
    // A lifetime of -1 marks an entry that does not expire.
    EXPECT_EQ((*entry)["lifetime"].AsLong(), -1);
    EXPECT_EQ((*entry)["data"][0]["daily_reward_strike_start"].Value(), "0001-01-01T00:00:00+00:00");

    // Stored three hours ago with a two-hour life.
    StoreProfileByHand(R"({"id":"LOCAL","coins":75,"premium_currency":4})", DataCache::GetTimeStamp() - 3 * 3600000.0,
                       2 * 3600000);
    // Without the restart the record already in memory would be returned and the entry written by
    // hand would never be read.
    Restart();
    auto stale = Account::GetMyLocalProfile();
    EXPECT_EQ(stale->GetWallet(CURRENCY::COINS).Amount, 75);
    EXPECT_EQ(stale->GetWallet(CURRENCY::PREMIUM).Amount, 4);
    // The stored text has no value for this currency, so its wallet reads as zero.
    EXPECT_EQ(stale->GetWallet(CURRENCY::SOFT).Amount, 0);
    EXPECT_EQ(Await(Account::GetProfile(false, false)).value.value_or(nullptr)->GetWallet(CURRENCY::COINS).Amount, 75);
}

TEST_F(AccountRun, WalletsAndStreakDatesOutliveARestartAndOlderDateFormsStillRead) {
    auto profile = Account::GetMyLocalProfile();
    // Adding to a wallet returns the new balance and saves at once, as the next line reads it back
    // from the store.
    EXPECT_EQ(profile->AddToWallet(CURRENCY::COINS, 50), 50);
    EXPECT_EQ((*StoredProfile())["coins"].AsInt(), 50);
    // 50 less 60 would be -10, so the call throws. It must do so before changing either copy, and
    // both are checked to be still at 50.
    EXPECT_THROW(profile->AddToWallet(CURRENCY::COINS, -60), std::runtime_error);
    EXPECT_EQ(profile->GetWallet(CURRENCY::COINS).Amount, 50);
    EXPECT_EQ((*StoredProfile())["coins"].AsInt(), 50);

    const auto checkIn = platform::DeviceClock::FromUnixSeconds(1782907200);
    // Unlike a wallet change, setting the date alters only the record in memory; Save is what
    // writes it to the store.
    profile->SetLastCheckIn(checkIn);
    EXPECT_EQ((*StoredProfile())["last_checkin"].Value(), "0001-01-01T00:00:00+00:00") << "not saved by itself";
    profile->Save();
    EXPECT_EQ((*StoredProfile())["last_checkin"].Value(), "2026-07-01T12:00:00+00:00");
    Restart();
    EXPECT_EQ(Account::GetMyLocalProfile()->LastCheckin, checkIn);
    EXPECT_EQ(Account::GetMyLocalProfile()->GetWallet(CURRENCY::COINS).Amount, 50);

    // The date forms an older build wrote, and one nothing can read.
    StoreProfileByHand(R"({"id":"LOCAL","daily_reward_strike_start":"06/30/2026 08:15:00",)"
                       R"("last_checkin":"Mittwoch, 1. Juli 2026","coins":3})",
                       DataCache::GetTimeStamp(), -1);
    Restart();
    // The capture has to start before the profile is fetched, because the stored dates are parsed,
    // and the warning logged, during that first fetch.
    platform::LogCapture log;
    auto reread = Account::GetMyLocalProfile();
    // The older form is read month first and as UTC: 06/30/2026 08:15:00 becomes 1782807300.
    EXPECT_EQ(platform::DeviceClock::ToUnixSeconds(reread->DailyRewardStrikeStart), 1782807300);
    // A date that cannot be read falls back to the earliest date with a warning, and the rest of
    // the profile is still loaded.
    EXPECT_EQ(reread->LastCheckin, SelfUser::kMinDate);
    EXPECT_TRUE(log.Contains("last_checkin cannot be read", platform::LogLevel::Warning));
    reread->Save();
    EXPECT_EQ((*StoredProfile())["daily_reward_strike_start"].Value(), "2026-06-30T08:15:00+00:00")
        << "written back in ISO 8601";
}

TEST(User, ReadsItsKeysAndMakesItsDisplayName) {
    struct Case {
        const char* json;
        const char* displayName;
        int32_t gender;
        const char* genderText;  // nullptr: none
    };
    // A name key wins over the first and last names. Otherwise a missing first name adds no
    // leading space, while a missing last name leaves the space after the first, as in "Ada ".
    // Gender becomes a number only for whole numbers, so "2" gives 2 but "3.5" and "female" give
    // 0, and the text is kept in each of these cases.
    const Case cases[] = {
        {R"({"first_name":"Ada","last_name":"Byron"})", "Ada Byron", 0, nullptr},
        {R"({"firstname":"Ada","first_name":"X","lastname":"L","name":"Countess"})", "Countess", 0, nullptr},
        {R"({"last_name":"Byron","gender":"2"})", "Byron", 2, "2"},
        {R"({"first_name":"Ada","gender":"female"})", "Ada ", 0, "female"},
        {R"({"gender":1})", "", 1, "1"},
        {R"({"gender":"3.5"})", "", 0, "3.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        User user;
        user.Init(Object(c.json));
        EXPECT_EQ(user.DisplayName, c.displayName);
        EXPECT_EQ(user.Gender, c.gender);
        EXPECT_EQ(user.GenderText, c.genderText ? std::optional<std::string>(c.genderText) : std::nullopt);
    }
    User full;
    full.Init(Object(R"({"photo":{"url":"https://cdn.example.test/p.png"},"page_index":"p7","facebook_id":"f1",)"
                     R"("id":"u1","isFacebook":1,"username":"ada","slug":"ada-b","birthdate":"1815-12-10"})"));
    EXPECT_TRUE(full.IsFacebook());
    EXPECT_EQ(full.GetPageIndex("anything"), "p7");
    // Comparing the whole text fixes the order of the keys as well as their values. The 1 read for
    // isFacebook is written back as true, updated_username appears although the input had none,
    // and the names that were not given are left out.
    EXPECT_EQ(full.ToJSON()->ToString(),
              R"({"id":"u1","username":"ada","slug":"ada-b","page_index":"p7","birthdate":"1815-12-10",)"
              R"("facebook_id":"f1","isFacebook":true,"updated_username":false,)"
              R"("photo":{"url":"https://cdn.example.test/p.png"}})");
    User odd;
    // Values of the wrong kind, here a null photo and an object as gender, must not make the
    // reading throw.
    EXPECT_NO_THROW(odd.Init(Object(R"({"photo":null,"gender":{"a":1}})")));
}

TEST_F(AccountRun, OnlyTheSessionsOwnProfileMergesAndOnlyWhatItRead) {
    // Puts an entry in the store, so there is something to compare after the refused merges.
    Account::GetMyLocalProfile()->SetWalletBalance(CURRENCY::COINS, 40);
    const std::string before = StoredProfile()->ToString();
    const auto refused = [&](const std::string& json) {
        auto other = std::make_shared<SelfUser>();
        other->Init(Object(json));
        return ErrorOf(Account::UpdateUserData(other));
    };
    EXPECT_EQ(refused(R"({"coins":1})"), Account::kNotYourself) << "no id";
    // The id equals that of the local profile, but the session has no user id to match it against,
    // so this is refused as well.
    EXPECT_EQ(refused(R"({"id":"LOCAL","coins":1})"), Account::kNotYourself) << "no session user id";
    EXPECT_EQ(ErrorOf(Account::UpdateUserData(nullptr)), Account::kNotYourself);
    EXPECT_EQ(StoredProfile()->ToString(), before);

    // From here on the profile key follows u-9, so the record fetched next is not the one holding
    // 40 coins.
    Session::Instance().Init(Object(R"({"id":"u-9","isAnonymous":false})"), true);
    auto mine = Account::GetMyLocalProfile();
    EXPECT_EQ(mine->Id, "u-9");
    mine->SetWalletBalance(CURRENCY::PREMIUM, 12);
    mine->SetWalletBalance(CURRENCY::SOFT, 30);
    EXPECT_EQ(refused(R"({"id":"u-8","coins":1})"), Account::kNotYourself);
    auto partial = std::make_shared<SelfUser>();
    // Only coins and language are known values here. If the merge copied each wallet of the
    // partial record, premium would fall from 12 to 0 and soft from 30 to 0.
    partial->Init(Object(R"({"id":"u-9","coins":7,"language":"fr","not_seen":2})"));
    auto merged = Await(Account::UpdateUserData(partial));
    ASSERT_TRUE(merged.value);
    // The same pointer comes back: the merge changes the existing record in place, so code already
    // holding it sees the new values.
    EXPECT_EQ(*merged.value, mine);
    EXPECT_EQ(mine->GetWallet(CURRENCY::COINS).Amount, 7);
    EXPECT_EQ(mine->GetWallet(CURRENCY::PREMIUM).Amount, 12) << "a balance the reply did not carry stays";
    EXPECT_EQ(mine->GetWallet(CURRENCY::SOFT).Amount, 30);
    EXPECT_EQ(mine->Language, "fr");
    EXPECT_EQ((*StoredProfile())["coins"].AsInt(), 7) << "saved";
    EXPECT_FALSE(mine->Update(std::make_shared<User>())) << "a plain user does not merge into a profile";
}

TEST_F(AccountRun, ActionTokensAreRandomVersion4GuidsDatedByTheCacheClock) {
    auto data = Object(R"({"day":3})");
    const ActionToken first("daily_reward", data);
    const ActionToken second("daily_reward", data);
    EXPECT_NE(first.action_token, second.action_token);
    ASSERT_EQ(first.action_token.size(), 36u);
    // These are the dash positions in the 8-4-4-4-12 grouping of a GUID, which makes 36 characters
    // in all.
    for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(first.action_token[i], '-');
    // Index 14 is the version digit. Index 19 holds the variant, whose top two bits are 1 and 0,
    // which leaves only 8, 9, a or b.
    EXPECT_EQ(first.action_token[14], '4');
    EXPECT_NE(std::string("89ab").find(first.action_token[19]), std::string::npos);
    // Both times are in milliseconds, so the token may be up to one second away from the cache
    // clock.
    EXPECT_LE(std::abs(first.date - DataCache::GetTimeStamp()), 1000.0);
    EXPECT_EQ(first.ToJSON()->Keys(), (std::vector<std::string>{"data", "action_id", "date", "action_token"}));
    // Reading a token back must keep its GUID and date and not draw new ones.
    const ActionToken reread(first.ToJSON());
    EXPECT_EQ(reread.action_token, first.action_token);
    EXPECT_EQ(reread.date, first.date);
    EXPECT_EQ((*reread.data)["day"].AsInt(), 3);
    // With no user in the session the part before the first underscore is empty, but the
    // underscore stays.
    EXPECT_EQ(first.user_token_id(), "_daily_rewardaction_token");
    Session::Instance().Init(Object(R"({"id":"u-1"})"), true);
    EXPECT_EQ(first.user_token_id(), "u-1_daily_rewardaction_token");
    // A default-constructed token has no GUID until one is read into it.
    EXPECT_TRUE(ActionToken().action_token.empty());
}

}  // namespace

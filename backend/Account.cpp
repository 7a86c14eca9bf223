/*
 * Refuses the account requests with an already rejected promise and keeps the player's local
 * profile in the data cache. The profile methods meet in GetMyLocalProfile, which finds or creates
 * the record under the key LocalProfileKey builds from the shared Session. The session's user id
 * therefore decides which profile is read, and a change of id switches to another entry. Fetching
 * a profile by user id, and ReloadMyself, first wait for SDK::Init.
 */
#include "backend/Account.h"

#include "backend/DataLoader.h"
#include "backend/SDK.h"
#include "backend/Session.h"
#include "core/data/DataCache.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::Backend {

using DevTools::Cache::CachedDataPtr;
using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;

namespace {

// Gives each refused operation a rejection of its own result type, so callers meet the refusal in
// their promise's error path and not as a thrown exception.
template <class T>
platform::Promise<T> Offline() {
    return platform::Promise<T>::Rejected(platform::MakeError(Account::kOffline));
}

// Returns a reference to the counter held in the run's state, so the increment in Authentify and
// the read in AuthentifyCount reach the same integer.
int& AuthentifyCalls() {
    static platform::RunState<int> calls;
    return calls.Get();
}

}  // namespace

platform::Promise<LoginResponsePtr> Account::Create(const std::string&, const std::string&, const std::string&,
                                                    const std::string&, const std::string&) {
    return Offline<LoginResponsePtr>();
}

platform::Promise<LoginResponsePtr> Account::CreateAnonymous(const JSONObjectPtr&) {
    return Offline<LoginResponsePtr>();
}

platform::Promise<LoginResponsePtr> Account::Login(const std::string&, const std::string&) {
    return Offline<LoginResponsePtr>();
}

platform::Promise<LoginResponsePtr> Account::LoginWithFacebook(const JSONObjectPtr&) {
    return Offline<LoginResponsePtr>();
}

platform::Promise<LoginResponsePtr> Account::LoginWithFacebook(const std::string&, const std::string&,
                                                               const std::string&, const std::string&, int32_t,
                                                               const std::string&, const std::string&,
                                                               const std::string&, const std::string&) {
    return Offline<LoginResponsePtr>();
}

platform::Promise<APIResponsePtr> Account::Authentify() {
    // Counted before the refusal, so a refused request is included in AuthentifyCount.
    ++AuthentifyCalls();
    return Offline<APIResponsePtr>();
}

int Account::AuthentifyCount() {
    return AuthentifyCalls();
}

platform::Promise<APIResponsePtr> Account::AskForgottenPassword(const std::string&) {
    return Offline<APIResponsePtr>();
}

platform::Promise<bool> Account::CheckSlugAvailable(const std::string&) {
    return Offline<bool>();
}

platform::Promise<APIResponsePtr> Account::Resume() {
    return Offline<APIResponsePtr>();
}

platform::Promise<SelfUserPtr> Account::UpdateUserName(const std::string&) {
    return Offline<SelfUserPtr>();
}

platform::Promise<UserPtr> Account::UpdateUser(const std::string&, const std::string&, const std::string&, int32_t,
                                               const std::string&, const platform::Texture2D*) {
    return Offline<UserPtr>();
}

// The order matters: id and token are dropped before Save, so the session is saved without them.
// From then on LocalProfileKey falls back to LOCAL_ID, and GetMyLocalProfile no longer reaches the
// former player's entry.
void Account::Logout() {
    Session& session = Session::Instance();
    session.Id.reset();
    session.Token.reset();
    session.Save();
    SDK::ClearCache();
}

// Built anew on each call from the current session. With the prefix "UserAccount_", a session id
// of "42" gives "UserAccount_42", and a session without an id gives "UserAccount_LOCAL".
std::string Account::LocalProfileKey() {
    return std::string(User::CACHE_KEY) + Session::Instance().Id.value_or(LOCAL_ID);
}

// Tries three sources in turn: a valid cache entry, the content of an expired one, and last a
// fresh record. The result is therefore never null, which UpdateUserData relies on when it merges
// without a check.
SelfUserPtr Account::GetMyLocalProfile() {
    const std::string key = LocalProfileKey();
    CachedDataPtr entry;
    if (auto profile = DataCache::GetOne<SelfUser>(key, entry)) return profile;
    // An expired entry still holds the player's wallets and dates.
    if (entry) {
        // Extract may yield nothing; control then falls through and a new profile is cached under
        // the same key.
        if (auto profile = entry->Extract<SelfUser>()) return profile;
    }
    auto profile = std::make_shared<SelfUser>();
    // Uses the same fallback as LocalProfileKey, so the record's Id agrees with the key it is
    // stored under.
    profile->Id = Session::Instance().Id.value_or(LOCAL_ID);
    DataCache::CacheOne<SelfUser>(key, profile, -1, TIME_UNIT::Milliseconds);
    return profile;
}

// Both flags are ignored, and the promise is already resolved when it is returned.
platform::Promise<SelfUserPtr> Account::GetProfile(bool, bool) {
    return platform::Promise<SelfUserPtr>::Resolved(GetMyLocalProfile());
}

// The request is made only once SDK::Init has resolved. The callback captures by copy because it
// may run after the caller's userId string is gone.
platform::Promise<UserPtr> Account::GetProfile(const std::string& userId, bool forceReset, bool isSDKInit) {
    return SDK::Init(true, false, isSDKInit).Then([=](const LoginResponsePtr&) -> platform::Promise<UserPtr> {
        auto parameters = Libs::JSON::JSONObject::Make();
        parameters->Add("user_id", userId);
        const std::string cacheKey = std::string(User::CACHE_KEY) + userId;
        // Written as a template because the loader needs the concrete type to build. The final
        // Then turns the result into a UserPtr, which gives both branches below the same promise
        // type.
        const auto load = [&]<class T>() {
            return DataLoader::GetOne<T>("/user/get/profile", "profile", parameters, cacheKey, true, {}, false, false,
                                         forceReset, !isSDKInit, nullptr, 3, TIME_UNIT::Hours)
                .Then([](const std::shared_ptr<T>& user) -> UserPtr { return user; });
        };
        // For the session's own id, cacheKey equals LocalProfileKey, the entry GetMyLocalProfile
        // reads as a SelfUser, so it has to be loaded as that type. An unset session id equals no
        // string, so the plain User is loaded then.
        if (Session::Instance().Id == userId) return load.template operator()<SelfUser>();
        return load.template operator()<User>();
    });
}

platform::Promise<SelfUserPtr> Account::ReloadMyself(bool isSDKInit) {
    // Checked before SDK::Init is called: during the SDK's own start-up a closed session is
    // refused straight away. Outside start-up the session isn't checked here.
    if (isSDKInit && !Session::Instance().IsOpen()) {
        return platform::Promise<SelfUserPtr>::Rejected(platform::MakeError(kNotLoggedIn));
    }
    return SDK::Init(true, false, isSDKInit).Then([](const LoginResponsePtr&) { return GetProfile(false, false); });
}

platform::Promise<SelfUserPtr> Account::UpdateUserData(const SelfUserPtr& userData) {
    const auto& sessionId = Session::Instance().Id;
    // The null checks come first because the last test dereferences both ids. A session without an
    // id refuses every record, even the "LOCAL" profile that GetMyLocalProfile hands out.
    if (!userData || !userData->Id || !sessionId || *userData->Id != *sessionId) {
        return platform::Promise<SelfUserPtr>::Rejected(platform::MakeError(kNotYourself));
    }
    SelfUserPtr profile = GetMyLocalProfile();
    profile->Update(userData);
    return platform::Promise<SelfUserPtr>::Resolved(profile);
}

}  // namespace Orvane::Services::Backend

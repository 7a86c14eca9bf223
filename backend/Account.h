#pragma once
// The account service of the backend client. In this build every account operation (creation, login, token checks,
// profile edits) is refused at once with "OFFLINE SELECTED": nothing is sent and the session is left as it is. What
// works is the local profile, which lives in the data cache under "UserAccount_" + the session's user id ("LOCAL"
// without one), and the merges into it.

#include <memory>
#include <string>

#include "backend/APIResponse.h"
#include "backend/LoginResponse.h"
#include "backend/SelfUser.h"
#include "backend/User.h"
#include "platform/async/Promise.h"
#include "platform/json/JSON.h"

namespace platform {
class Texture2D;
}

namespace Orvane::Services::Backend {

class Account {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    static constexpr const char* kOffline = "OFFLINE SELECTED";
    static constexpr const char* kNotLoggedIn = "You are not logged in";
    static constexpr const char* kNotYourself = "Cannot update another user than yourself";
    static constexpr const char* LOCAL_ID = "LOCAL";

    Account() = delete;

    // ---- Refused in this build.
    static platform::Promise<LoginResponsePtr> Create(const std::string& mail, const std::string& password,
                                                      const std::string& firstName, const std::string& lastName,
                                                      const std::string& slug);
    static platform::Promise<LoginResponsePtr> CreateAnonymous(const JSONObjectPtr& parameters);
    static platform::Promise<LoginResponsePtr> Login(const std::string& mail, const std::string& password);
    static platform::Promise<LoginResponsePtr> LoginWithFacebook(const JSONObjectPtr& parameters);
    static platform::Promise<LoginResponsePtr> LoginWithFacebook(
        const std::string& mail, const std::string& socialId, const std::string& firstName, const std::string& lastName,
        int32_t gender, const std::string& birthDate, const std::string& locationId, const std::string& locationName,
        const std::string& accessToken);
    static platform::Promise<APIResponsePtr> Authentify();
    static platform::Promise<APIResponsePtr> AskForgottenPassword(const std::string& mail);
    static platform::Promise<bool> CheckSlugAvailable(const std::string& slug);
    static platform::Promise<APIResponsePtr> Resume();
    static platform::Promise<SelfUserPtr> UpdateUserName(const std::string& name);
    static platform::Promise<UserPtr> UpdateUser(const std::string& slug, const std::string& firstName,
                                                 const std::string& lastName, int32_t gender,
                                                 const std::string& birthDate, const platform::Texture2D* image);
    // How many times this run asked Authentify; the start-up gate's tests read it.
    static int AuthentifyCount();

    // ---- The session and the local profile.

    // Forgets the account in the session, saves it, then clears the SDK's cache.
    static void Logout();
    // The stored profile, even when its entry has expired; a new one (Id = the session's or "LOCAL", three empty
    // wallets) is stored with no expiry.
    static SelfUserPtr GetMyLocalProfile();
    // The local profile at once; nothing is sent.
    static platform::Promise<SelfUserPtr> GetProfile(bool forceReset, bool isSDKInit);
    // Another player's profile ("/user/get/profile"), a SelfUser when it is the session's own id.
    static platform::Promise<UserPtr> GetProfile(const std::string& userId, bool forceReset, bool isSDKInit);
    static platform::Promise<SelfUserPtr> ReloadMyself(bool isSDKInit);
    // Merges a profile of the session's own user into the local one; any other record is refused.
    static platform::Promise<SelfUserPtr> UpdateUserData(const SelfUserPtr& userData);

    static std::string LocalProfileKey();
};

}  // namespace Orvane::Services::Backend

/*
 * Runs the start-up at most once per run unless it fails, and hands its outcome to later callers.
 * Init keeps the promise of the latest start-up in per-run state, and a failure noted there lets
 * the next call begin again. The application record comes first, then, if an account is wanted,
 * the sign-in, the profile reload and the pooled requests. InitServices builds on Init and then
 * chains the registered service steps, ending with the live-ops values. Ping and ClearCache do not
 * touch the start-up state.
 */
#include "backend/SDK.h"

#include <exception>
#include <optional>

#include "backend/Account.h"
#include "backend/ApplicationController.h"
#include "backend/DataLoader.h"
#include "backend/LiveOps.h"
#include "backend/OrvaneError.h"
#include "backend/ServerHostSettings.h"
#include "backend/ServiceStartUp.h"
#include "backend/Session.h"
#include "core/log/ZorbelLog.h"
#include "core/web/WebRequest.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::Backend {

using Services::UI::Console::ZorbelLog;

namespace {

// A pending start-up and a successful one look the same here: the promise is set and hasFailed is
// false. Only a failure changes how Init answers the next call.
struct StartUp {
    std::optional<platform::Promise<LoginResponsePtr>> initPromise;
    bool hasFailed = false;
};

StartUp& State() {
    static platform::RunState<StartUp> state;
    return state.Get();
}

using Result = platform::Promise<LoginResponsePtr>;

// The codes after which an anonymous account is made in place of the missing or refused one.
bool WantsNewAccount(const std::exception_ptr& error) {
    // The type behind an exception_ptr can only be examined by rethrowing it. Errors that are not
    // an OrvaneError give false, so they never lead to a new account.
    try {
        std::rethrow_exception(error);
    } catch (const OrvaneError& e) {
        return e.Code == ERROR_STATUS::USER_NOT_FOUND || e.Code == ERROR_STATUS::WRONG_TOKEN ||
               e.Code == ERROR_STATUS::NOT_LOGGED_IN;
    } catch (...) {
        return false;
    }
}

// Signs the player in (or makes an anonymous account), reloads the profile and replays the request pool.
Result AccountStep() {
    return Account::Authentify()
        .Catch([](std::exception_ptr error) -> platform::Promise<APIResponsePtr> {
            // Other errors are thrown on, so a sign-in that failed for another reason does not
            // replace the player's account with a new one.
            if (!WantsNewAccount(error)) std::rethrow_exception(error);
            auto team = Libs::JSON::JSONObject::Make();
            team->Add("team", "quon");
            return Account::CreateAnonymous(team).Then([](const LoginResponsePtr& login) -> APIResponsePtr {
                // Both ways of signing in must yield an APIResponsePtr. The cast only drops const;
                // the response object is shared, not copied.
                return std::const_pointer_cast<LoginResponse>(login);
            });
        })
        .Then([](const APIResponsePtr&) { return Account::ReloadMyself(true); })
        .Then([](const SelfUserPtr&) {
            // A failed flush is logged and turned into false, which the next step ignores, so
            // requests that could not be replayed do not undo a completed sign-in.
            return DataLoader::FlushRequestsPool(true).Catch([](std::exception_ptr error) {
                ZorbelLog::Log(std::string(SDK::kFlushFailed) + " " + platform::ErrorMessage(error));
                return false;
            });
        })
        .Then([](bool) { return LoginResponse::ValidResponse(); });
}

}  // namespace

platform::Promise<LoginResponsePtr> SDK::Init(bool autoCreateAccount, bool isAdmin, bool isSDKInit) {
    // Comes before the state is read: a call from inside the start-up that got the stored promise
    // would wait for itself.
    if (isSDKInit) return Result::Resolved(LoginResponse::ValidResponse());
    StartUp& state = State();
    if (state.initPromise && !state.hasFailed) {
        // A caller that wants no account does not wait, even while the start-up is still pending.
        if (!autoCreateAccount) return Result::Resolved(LoginResponse::ValidResponse());
        return *state.initPromise;
    }
    // Cleared before the new attempt starts, so that a failure of this attempt is not wiped out
    // afterwards.
    state.hasFailed = false;
    Result started = ApplicationController::Init(isAdmin).Then([autoCreateAccount]() -> Result {
        if (!autoCreateAccount) return Result::Resolved(LoginResponse::ValidResponse());
        // Refused in this build at Authentify, as every account operation is.
        return AccountStep();
    });
    state.initPromise = started;
    // This handler sits on a side branch. The caller gets the promise itself and still sees the
    // rejection.
    started.Catch([](std::exception_ptr error) {
        ZorbelLog::LogError(platform::ErrorMessage(error));
        State().hasFailed = true;
    });
    return started;
}

platform::Promise<Libs::JSON::JSONNodePtr> SDK::Ping() {
    const std::string host = ServerHostSettings::Instance().ProductionHost;
    if (host.empty()) return platform::Promise<Libs::JSON::JSONNodePtr>::Rejected(platform::MakeError(kNoApiRoot));
    return Tools::Web::WebRequest::PostRequest("https://" + host, Libs::JSON::JSONObject::Make(), kPingTimeout);
}

void SDK::ClearCache() {
    // Overwrites the stored session instead of deleting it. After Session::Close the record
    // written has neither id nor token.
    Session::Instance().Save();
}

platform::Promise<bool> SDK::InitServices() {
    using ApplicationPtr = ServiceStartUp::ApplicationPtr;
    // Nothing waits for this attempt; its error is only logged.
    Init(true, false).Catch([](std::exception_ptr error) {
        ZorbelLog::LogError("Failed to init the SDK with account creation", platform::ErrorMessage(error));
    });
    // If the attempt above is pending or has succeeded, this resolves at once. If its failure is
    // already recorded, a fresh start-up without an account runs here.
    return Init(false, false)
        .Catch([](std::exception_ptr error) {
            ZorbelLog::LogError("Failed to init the SDK without account creation", platform::ErrorMessage(error));
            return LoginResponse::InvalidResponse();
        })
        .Then([](const LoginResponsePtr&) { return ApplicationController::GetSelectedApplication(false); })
        .Then([](const ApplicationPtr& application) {
            // Each step waits for the one before it; the first rejection skips the rest.
            platform::Promise<void> chain = platform::Promise<void>::Resolved();
            // Without an application the achievement step is left out, but the steps below still
            // run and receive the null pointer.
            if (application && application->ModulesConfig.contains(ServiceStartUp::kAchievementsModule)) {
                chain = ServiceStartUp::Run(ServiceStartUp::kAchievements, application);
            }
            std::vector<std::string> steps = {ServiceStartUp::kShop, ServiceStartUp::kStartingInventory};
            // The names are read once the application has arrived, so a service registered before
            // that moment is still included.
            for (const std::string& other : ServiceStartUp::OtherSteps()) steps.push_back(other);
            for (const std::string& step : steps) {
                // Captured by value because the callback can run after the loop has ended. With
                // one further service X the order is shop, starting inventory, X, live-ops values.
                chain = chain.Then([step, application] { return ServiceStartUp::Run(step, application); });
            }
            return chain.Then([] { return LiveOps::GetAll(); }).Then([](const Libs::JSON::JSONObjectPtr&) {
                return true;
            });
        });
}

}  // namespace Orvane::Services::Backend

#include "backend/SDK.h"

#include <exception>
#include <optional>

#include "backend/ApplicationController.h"
#include "core/log/ZorbelLog.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::Backend {

using Services::UI::Console::ZorbelLog;

namespace {

struct StartUp {
    std::optional<platform::Promise<LoginResponsePtr>> initPromise;
    bool hasFailed = false;
};

StartUp& State() {
    static platform::RunState<StartUp> state;
    return state.Get();
}

}  // namespace

platform::Promise<LoginResponsePtr> SDK::Init(bool autoCreateAccount, bool isAdmin, bool isSDKInit) {
    using Result = platform::Promise<LoginResponsePtr>;
    if (isSDKInit) return Result::Resolved(LoginResponse::ValidResponse());
    StartUp& state = State();
    if (state.initPromise && !state.hasFailed) {
        if (!autoCreateAccount) return Result::Resolved(LoginResponse::ValidResponse());
        return *state.initPromise;
    }
    state.hasFailed = false;
    Result started = ApplicationController::Init(isAdmin).Then([autoCreateAccount]() -> Result {
        if (!autoCreateAccount) return Result::Resolved(LoginResponse::ValidResponse());
        // The account step: refused in this build, as every account operation is.
        return Result::Rejected(platform::MakeError(kOffline));
    });
    state.initPromise = started;
    started.Catch([](std::exception_ptr error) {
        ZorbelLog::LogError(platform::ErrorMessage(error));
        State().hasFailed = true;
    });
    return started;
}

}  // namespace Orvane::Services::Backend

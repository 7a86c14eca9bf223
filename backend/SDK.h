#pragma once
// The backend client's start-up gate, which every player request passes first. It makes sure the application record
// was looked for and, when the caller wants an account, signs the player in. The first start-up that succeeds, with
// or without an account, answers every later call of the run; a failed one is replaced by the next call.
//
// In this build every account operation is refused at once with "OFFLINE SELECTED", so a start-up that wants an
// account fails unless one without an account has already succeeded.

#include "backend/LoginResponse.h"
#include "platform/async/Promise.h"
#include "platform/json/JSON.h"

namespace Orvane::Services::Backend {

class SDK {
public:
    static constexpr const char* kOffline = "OFFLINE SELECTED";

    SDK() = delete;

    // `isSDKInit` marks a call made from inside the start-up itself, which resolves at once.
    static platform::Promise<LoginResponsePtr> Init(bool autoCreateAccount, bool isAdmin, bool isSDKInit = false);
    // Posts an empty form to the API root ("https://" + the production host of the server host settings) with a
    // 5000 ms time-out; resolves with the reply parsed as JSON.
    static platform::Promise<Libs::JSON::JSONNodePtr> Ping();
    // Brings up the backend services in one chain: the start-up gate (its failure is logged and the chain goes on),
    // the selected application, the achievement service when the application configures it, the player catalogue
    // and its starting inventory, any other registered service, and the live-ops values (ServiceStartUp). Resolves
    // true when all have started; rejects with the first failing step's error, and the later steps do not run.
    static platform::Promise<bool> InitServices();
    // Saves the session (after a logout).
    static void ClearCache();

    static constexpr int kPingTimeout = 5000;
    static constexpr const char* kFlushFailed = "Failed to flush the requests queue";
    static constexpr const char* kNoApiRoot = "The API root is not set";
};

}  // namespace Orvane::Services::Backend

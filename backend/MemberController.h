#pragma once
// The back-office member sessions, one per server environment, the checks the request pipeline makes with them
// before a back-office request, and the member operations that fill them. A member signs in to the production and
// the staging server at once; the mail and password go out only over the pipeline's checked HTTPS and are never
// logged or kept. Sessions live in memory only.

#include <map>
#include <memory>
#include <string>

#include "backend/APIResponse.h"
#include "backend/MemberSession.h"
#include "backend/Organization.h"
#include "core/json/JSONExtensions.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::Backend {

class MemberController {
public:
    using ENVIRONMENT = MemberSession::ENVIRONMENT;
    using Sessions = std::map<ENVIRONMENT, std::shared_ptr<MemberSession>>;

    MemberController() = delete;

    // Made on first use in a run: a new closed session each for PRODUCTION, STAGE and LOCAL.
    static Sessions& SESSIONS();
    // The environment has a session and it is open.
    static bool IsSessionOpen(ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);
    // Closes the PRODUCTION and the STAGE session; the LOCAL one stays as it is.
    static void LogOut();

    // Both post to the production and the staging server; every reply opens its environment's session from its
    // data, and the call resolves with the production reply. A rejection by either server rejects the call and
    // opens no session.
    static platform::Promise<APIResponsePtr> Create(const std::string& mail, const std::string& password,
                                                    const std::string& firstName, const std::string& lastName);
    // Resolves with null at once, sending nothing, while the production session is open.
    static platform::Promise<APIResponsePtr> Login(const std::string& mail, const std::string& password);
    // The member's organisations by the names of the reply's "memberships" members.
    static platform::Promise<Tools::Extensions::RecordMap<Organization>> GetApplications();
};

}  // namespace Orvane::Services::Backend

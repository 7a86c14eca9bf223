#pragma once
// The back-office member sessions, one per server environment, and the checks the request pipeline makes with them
// before a back-office request. The member operations that sign in and manage members come with the back-office
// client.

#include <map>
#include <memory>

#include "backend/MemberSession.h"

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
};

}  // namespace Orvane::Services::Backend

#include "backend/MemberController.h"

#include "platform/loop/RunState.h"

namespace Orvane::Services::Backend {

MemberController::Sessions& MemberController::SESSIONS() {
    static platform::RunState<Sessions> sessions;
    Sessions& map = sessions.Get();
    if (map.empty()) {
        for (ENVIRONMENT environment : {ENVIRONMENT::PRODUCTION, ENVIRONMENT::STAGE, ENVIRONMENT::LOCAL}) {
            map.emplace(environment, std::make_shared<MemberSession>(environment));
        }
    }
    return map;
}

bool MemberController::IsSessionOpen(ENVIRONMENT environment) {
    const Sessions& sessions = SESSIONS();
    auto found = sessions.find(environment);
    return found != sessions.end() && found->second && found->second->IsOpen();
}

void MemberController::LogOut() {
    Sessions& sessions = SESSIONS();
    for (ENVIRONMENT environment : {ENVIRONMENT::PRODUCTION, ENVIRONMENT::STAGE}) {
        if (auto& session = sessions[environment]) session->Close();
    }
}

}  // namespace Orvane::Services::Backend

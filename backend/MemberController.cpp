/*
 * Keeps one session per environment in a map that lives as long as the run, and fills it from the
 * replies of the member requests. Create and Login build a body and share one posting helper,
 * which writes each reply into its environment's session before the caller sees the production
 * reply. LogOut and IsSessionOpen work on the same map, so a sign-in shows at once in the next
 * check.
 */
#include "backend/MemberController.h"

#include "backend/DataLoader.h"
#include "backend/RequestHandler.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::Backend {

MemberController::Sessions& MemberController::SESSIONS() {
    static platform::RunState<Sessions> sessions;
    Sessions& map = sessions.Get();
    // An empty map marks the first use in a run. Nothing here erases entries, and a closed session
    // stays in the map, so the sessions are not made a second time after a log-out.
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
        // Closing keeps the session object and its device id, so holders of the shared pointer see
        // the member signed out.
        if (auto& session = sessions[environment]) session->Close();
    }
}

namespace {

// Opens each environment's session from its reply; no session opens unless every server accepted.
platform::Promise<APIResponsePtr> PostForBothServers(const std::string& route, Libs::JSON::JSONObjectPtr body) {
    return RequestHandler::PostAsAdminForStageProd(route, std::move(body), false, true)
        .Then([](const RequestHandler::ResponsesByEnvironment& responses) {
            for (const auto& [environment, response] : responses) {
                // The index operator adds a null entry for an environment the map lacks; the test
                // then skips it instead of dereferencing null.
                if (auto& session = MemberController::SESSIONS()[environment]) {
                    // A null reply initialises the session from an empty object, which leaves it
                    // without id and token, so it counts as closed.
                    session->Init(response ? response->Data : nullptr);
                }
            }
            auto production = responses.find(MemberController::ENVIRONMENT::PRODUCTION);
            return production == responses.end() ? APIResponsePtr() : production->second;
        });
}

}  // namespace

platform::Promise<APIResponsePtr> MemberController::Create(const std::string& mail, const std::string& password,
                                                           const std::string& firstName, const std::string& lastName) {
    auto body = Libs::JSON::JSONObject::Make();
    body->Add("mail", mail);
    body->Add("password", password);
    body->Add("firstname", firstName);
    body->Add("lastname", lastName);
    // Unlike Login, this makes no check for an open session: a successful creation overwrites the
    // sessions of whoever was signed in.
    return PostForBothServers("/admin/member/create", body);
}

platform::Promise<APIResponsePtr> MemberController::Login(const std::string& mail, const std::string& password) {
    // Only the production session decides. Callers must expect a null response here, which means
    // already signed in rather than failed.
    if (IsSessionOpen(ENVIRONMENT::PRODUCTION)) return platform::Promise<APIResponsePtr>::Resolved(nullptr);
    auto body = Libs::JSON::JSONObject::Make();
    body->Add("mail", mail);
    body->Add("password", password);
    return PostForBothServers("/admin/member/login", body);
}

platform::Promise<Tools::Extensions::RecordMap<Organization>> MemberController::GetApplications() {
    return DataLoader::GetMap<Organization>("/admin/member/get/applications", std::string("memberships"), nullptr,
                                            std::nullopt, false, std::nullopt, true, false, true, false, 3,
                                            DataLoader::TIME_UNIT::Hours);
}

}  // namespace Orvane::Services::Backend

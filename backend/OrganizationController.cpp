/*
 * Posts the new organisation's name and slug, then builds the result locally from a second copy of
 * them once the request succeeds.
 */
#include "backend/OrganizationController.h"

#include "backend/RequestHandler.h"

namespace Orvane::Services::Backend {

platform::Promise<OrganizationPtr> OrganizationController::Create(const std::string& name, const std::string& slug) {
    auto body = Libs::JSON::JSONObject::Make();
    body->Add("name", name);
    body->Add("slug", slug);
    // A separate object from the posted body: Init writes an empty "applications" array into what
    // it reads.
    auto sent = Libs::JSON::JSONObject::Make();
    sent->Add("name", name);
    sent->Add("slug", slug);
    return RequestHandler::PostAsAdmin("/admin/organization/create", body, false).Then([sent](const APIResponsePtr&) {
        auto organization = std::make_shared<Organization>();
        organization->Init(sent);
        return organization;
    });
}

}  // namespace Orvane::Services::Backend

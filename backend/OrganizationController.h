#pragma once
// Creates back-office organisations for the signed-in member.

#include <string>

#include "backend/Organization.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::Backend {

class OrganizationController {
public:
    OrganizationController() = delete;

    // Resolves with an organisation made from what was sent (name and slug), whatever the server answers.
    static platform::Promise<OrganizationPtr> Create(const std::string& name, const std::string& slug);
};

}  // namespace Orvane::Services::Backend

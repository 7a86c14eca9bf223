#pragma once
// Finding other players by the start of their names. The search posts straight through the request pipeline (past
// the data loader's offline gate) and needs an open session.

#include <string>
#include <vector>

#include "backend/User.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::Backend {

class Friendship {
public:
    static constexpr const char* kCannotParse = "Could not parse JSONObject.";

    Friendship() = delete;

    // Without a session user id: OrvaneError 607. A reply whose "users" is missing or not an array: OrvaneError -1
    // "Could not parse JSONObject."; elements that are not objects are left out.
    static platform::Promise<std::vector<UserPtr>> SearchOrvaneUser(const std::string& prefix);
};

}  // namespace Orvane::Services::Backend

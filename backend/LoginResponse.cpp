/*
 * Extends a reply envelope with the login fields by rebuilding the base from the response's JSON
 * and then reading two members of its data.
 */
#include "backend/LoginResponse.h"

namespace Orvane::Services::Backend {

LoginResponse::LoginResponse(const APIResponse& response) : APIResponse(response.ToJSON()) {
    if (!response.Data) return;
    const auto& data = *response.Data;
    IsNewUser = data["new_user"].AsBool();
    // The test leaves MergeFrom without a value when the key is absent.
    if (data.Has("mergeFrom")) MergeFrom = data["mergeFrom"].Value();
}

const LoginResponsePtr& LoginResponse::ValidResponse() {
    static const LoginResponsePtr valid = std::make_shared<const LoginResponse>(*SuccessResponse());
    return valid;
}

const LoginResponsePtr& LoginResponse::InvalidResponse() {
    static const LoginResponsePtr invalid = std::make_shared<const LoginResponse>(*FailResponse());
    return invalid;
}

}  // namespace Orvane::Services::Backend

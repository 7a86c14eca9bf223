#pragma once
// The answer of the SDK's start-up and of login calls: a reply envelope with, when it carries data, whether the
// account is new and which account it was merged from.

#include <memory>
#include <optional>
#include <string>

#include "backend/APIResponse.h"

namespace Orvane::Services::Backend {

class LoginResponse;
using LoginResponsePtr = std::shared_ptr<const LoginResponse>;

class LoginResponse : public APIResponse {
public:
    // A copy of the response's JSON, then "new_user" and "mergeFrom" of its data.
    explicit LoginResponse(const APIResponse& response);

    // Shared, made on first use from SuccessResponse and FailResponse. Never changed.
    static const LoginResponsePtr& ValidResponse();
    static const LoginResponsePtr& InvalidResponse();

    bool IsNewUser = false;
    std::optional<std::string> MergeFrom;
};

}  // namespace Orvane::Services::Backend

#pragma once
// The reply envelope of every backend route: "status" (1 for success), the route's "data" object and the "errors"
// the server listed. Built only from a reply that is a JSON object: the pipeline rejects anything else before a
// record is made, because a record made without one reads as a success.

#include <memory>
#include <string>
#include <vector>

#include "backend/OrvaneError.h"
#include "core/json/JSONBasedClass.h"

namespace Orvane::Services::Backend {

class APIResponse;
using APIResponsePtr = std::shared_ptr<APIResponse>;

class APIResponse : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    // A record read from the JSON of SuccessResponse.
    APIResponse();
    explicit APIResponse(const JSONObjectPtr& json);

    // Shared, made on first use: {"status": 1} and {"status": 0}. Never changed.
    static const std::shared_ptr<const APIResponse>& SuccessResponse();
    static const std::shared_ptr<const APIResponse>& FailResponse();

    using JSONBasedClass::Init;
    // "status" as integer, "data" when it is an object, one OrvaneError per element of "errors".
    void Init(const JSONObjectPtr& json) override;
    // "data" (or null), "status", "errors" as [{"code", "message"}].
    JSONObjectPtr ToJSON() const override;

    // A dump for reading: "Status : SUCCESS", the data's JSON text, then each error's code name and message. Login
    // replies carry the account's token in their data, so theirs is never logged.
    std::string ToString() const override;
    // The record's JSON text, as for every record (ToString is the dump above).
    std::string Value() const override;
    std::string Stringified() const override { return Value(); }

    bool IsSuccess() const { return Status == static_cast<int32_t>(ORVANE_STATUS::SUCCESS); }

    int32_t Status = 0;
    JSONObjectPtr Data;
    std::vector<OrvaneError> Errors;
};

}  // namespace Orvane::Services::Backend

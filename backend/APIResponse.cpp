/*
 * Reads a backend reply into a record and writes it back as JSON or as a readable dump.
 * Construction goes through Init, and the two shared replies are made the same way from an object
 * that holds only a status, so they carry no data and no errors.
 */
#include "backend/APIResponse.h"

namespace Orvane::Services::Backend {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONNull;
using Libs::JSON::JSONObject;

namespace {

Libs::JSON::JSONObjectPtr StatusObject(ORVANE_STATUS status) {
    auto json = JSONObject::Make();
    json->Add("status", static_cast<int32_t>(status));
    return json;
}

}  // namespace

// SuccessResponse builds its record with the JSON constructor, not with this one, so the two do
// not call each other in a circle.
APIResponse::APIResponse() : APIResponse(SuccessResponse()->ToJSON()) {}

APIResponse::APIResponse(const JSONObjectPtr& json) {
    Init(json);
}

const std::shared_ptr<const APIResponse>& APIResponse::SuccessResponse() {
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const std::shared_ptr<const APIResponse> success =
        std::make_shared<const APIResponse>(StatusObject(ORVANE_STATUS::SUCCESS));
    return success;
}

const std::shared_ptr<const APIResponse>& APIResponse::FailResponse() {
    static const std::shared_ptr<const APIResponse> fail =
        std::make_shared<const APIResponse>(StatusObject(ORVANE_STATUS::ERROR));
    return fail;
}

void APIResponse::Init(const JSONObjectPtr& json) {
    if (!json) return;
    const auto& reply = *json;
    Status = reply["status"].AsInt();
    // Data of another kind, such as a list or a string, is dropped and leaves Data null.
    Data = reply["data"].IsObject() ? reply["data"].AsObject() : nullptr;
    if (auto errors = reply["errors"].AsArray()) {
        for (const auto& error : errors->Children()) Errors.emplace_back(*error);
    }
}

APIResponse::JSONObjectPtr APIResponse::ToJSON() const {
    auto json = JSONObject::Make();
    // The key is written even without data, as an explicit null, which Init reads back as no data.
    json->Set("data", Data ? Data : Libs::JSON::JSONNodePtr(std::make_shared<JSONNull>()));
    json->Add("status", Status);
    auto errors = JSONArray::Make();
    for (const OrvaneError& error : Errors) {
        auto entry = JSONObject::Make();
        entry->Add("code", static_cast<int32_t>(error.Code));
        entry->Set("message", JSONNode::FromObject(std::string_view(error.what())));
        errors->Add(entry);
    }
    json->Add("errors", errors);
    return json;
}

std::string APIResponse::ToString() const {
    std::string text = "Status : " + StatusName(static_cast<ORVANE_STATUS>(Status)) + "\n";
    if (Data) text += "Data : " + Data->ToString() + "\n";
    if (!Errors.empty()) {
        text += "Errors : [";
        for (const OrvaneError& error : Errors) {
            text += "\tCode : " + ErrorStatusName(error.Code) + "\n";
            text += "\tMessage : " + std::string(error.what()) + "\n";
        }
        text += "]";
    }
    return text;
}

std::string APIResponse::Value() const {
    // Goes through the JSON form because ToString is overridden here with the dump.
    return JSONOrEmpty()->ToString();
}

}  // namespace Orvane::Services::Backend

/*
 * Reads, writes and clears the credentials of one session; whether it is open follows from the id
 * and token alone, with no separate flag to keep in step.
 */
#include "backend/MemberSession.h"

#include "backend/OptionalText.h"
#include "platform/device/Device.h"

namespace Orvane::Services::Backend {

using Libs::JSON::JSONObject;

MemberSession::MemberSession(ENVIRONMENT environment) : Environment(environment) {
    Init(nullptr);
}

void MemberSession::Init(const JSONObjectPtr& json) {
    const JSONObjectPtr object = json ? json : JSONObject::Make();
    Id = OptionalText(*object, "id");
    Token = OptionalText(*object, "token");
    DeviceId =
        object->Has("deviceId") ? (*object)["deviceId"].Value() : "ADMIN_" + platform::Device::Current().DeviceId();
}

MemberSession::JSONObjectPtr MemberSession::ToJSON() const {
    auto json = JSONObject::Make();
    if (Id) json->Add("id", *Id);
    if (Token) json->Add("token", *Token);
    if (!DeviceId.empty()) json->Add("deviceId", DeviceId);
    return json;
}

// The device id survives, so a closed session can still identify the device, and a later Init sets
// all three values afresh.
void MemberSession::Close() {
    Id.reset();
    Token.reset();
}

}  // namespace Orvane::Services::Backend

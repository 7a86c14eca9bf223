#include "backend/MemberSession.h"

#include "platform/device/Device.h"

namespace Orvane::Services::Backend {

using Libs::JSON::JSONObject;

MemberSession::MemberSession(ENVIRONMENT environment) : Environment(environment) {
    Init(nullptr);
}

void MemberSession::Init(const JSONObjectPtr& json) {
    const JSONObjectPtr object = json ? json : JSONObject::Make();
    const auto text = [&](const char* key) -> std::optional<std::string> {
        if (!object->Has(key) || (*object)[key].IsNull()) return std::nullopt;
        return (*object)[key].Value();
    };
    Id = text("id");
    Token = text("token");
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

void MemberSession::Close() {
    Id.reset();
    Token.reset();
}

}  // namespace Orvane::Services::Backend

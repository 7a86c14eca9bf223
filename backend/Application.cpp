#include "backend/Application.h"

#include "platform/device/Device.h"

namespace Orvane::Services::Backend {

using Libs::JSON::JSONObject;

Application::Application() {
    if (platform::Device::HasCurrent()) VersionNumber = platform::Device::Current().AppVersion();
}

void Application::Init(const JSONObjectPtr& json) {
    const JSONObjectPtr object = json ? json : JSONObject::Make();
    const auto text = [&](const char* key) -> std::optional<std::string> {
        if (!object->Has(key) || (*object)[key].IsNull()) return std::nullopt;
        return (*object)[key].Value();
    };
    Name = text("name");
    Slug = text("slug");
    if (auto version = text("versionNumber")) {
        VersionNumber = *version;
    } else if (VersionNumber.empty()) {
        VersionNumber = "0.0.1";
    }
}

Application::JSONObjectPtr Application::ToJSON() const {
    auto json = JSONObject::Make();
    if (Name) json->Add("name", *Name);
    if (Slug) json->Add("slug", *Slug);
    json->Add("versionNumber", VersionNumber);
    return json;
}

}  // namespace Orvane::Services::Backend

#include "backend/Application.h"

#include "backend/OptionalText.h"
#include "platform/device/Device.h"

namespace Orvane::Services::Backend {

using Libs::JSON::JSONObject;

Application::Application() {
    if (platform::Device::HasCurrent()) VersionNumber = platform::Device::Current().AppVersion();
}

void Application::Init(const JSONObjectPtr& json) {
    const JSONObjectPtr object = json ? json : JSONObject::Make();
    Name = OptionalText(*object, "name");
    Slug = OptionalText(*object, "slug");
    if (auto version = OptionalText(*object, "versionNumber")) {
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

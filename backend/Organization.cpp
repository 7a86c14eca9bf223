/*
 * Converts an organisation between its JSON record and its members, handing each element of
 * "applications" to Application for its own part.
 */
#include "backend/Organization.h"

namespace Orvane::Services::Backend {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONObject;

void Organization::Init(const JSONObjectPtr& given) {
    const JSONObjectPtr json = given ? given : JSONObject::Make();
    Name = (*json)["name"].Value();
    Slug = (*json)["slug"].Value();
    IconURL = (*json)["icon_url"].Value();
    if (!json->GetNode("applications") || !json->GetNode("applications")->IsArray()) {
        // Once this is set, the loop below can rely on an array being there. It changes the
        // caller's object when one was given.
        json->Set("applications", JSONArray::Make());
    }
    // Without this, a second Init on the same object would append to the old list.
    Applications.clear();
    for (const auto& element : json->GetNode("applications")->Children()) {
        auto application = std::make_shared<Application>();
        // An element that is no object still yields an application, initialised from null, so list
        // positions match the array.
        application->Init(element && element->IsObject() ? element->AsObject() : nullptr);
        Applications.push_back(application);
    }
}

Organization::JSONObjectPtr Organization::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("name", Name);
    json->Add("slug", Slug);
    json->Add("icon_url", IconURL);
    auto applications = JSONArray::Make();
    for (const auto& application : Applications) applications->Add(application->ToJSON());
    json->Add("applications", applications);
    return json;
}

}  // namespace Orvane::Services::Backend

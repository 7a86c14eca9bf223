/*
 * Carries a request to JSON and back under the same three keys, so that Init can read what ToJSON
 * writes.
 */
#include "backend/APIRequest.h"

namespace Orvane::Services::Backend {

using Libs::JSON::JSONObject;

void APIRequest::Init(const JSONObjectPtr& json) {
    if (!json) return;
    const auto& request = *json;
    Route = request["route"].Value();
    Parameters = request["parameters"].AsObject();
    UseAppSlug = request["useAppSlug"].AsBool();
}

APIRequest::JSONObjectPtr APIRequest::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("route", Route);
    // Absent parameters are written as an empty object, so the stored form has an object there and
    // not a null.
    json->Add("parameters", Parameters ? Parameters : JSONObject::Make());
    json->Add("useAppSlug", UseAppSlug);
    return json;
}

bool APIRequest::UseAdmin() const {
    return Route.find("admin") != std::string::npos || Route.find("master") != std::string::npos;
}

}  // namespace Orvane::Services::Backend

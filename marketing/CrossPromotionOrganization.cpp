/*
 * Copies an organisation's name and slug from JSON and back; null input leaves both as they were,
 * which lets CrossPromotionModel pass a missing organisation.
 */
#include "marketing/CrossPromotionOrganization.h"

using Orvane::Libs::JSON::JSONObject;
using Orvane::Libs::JSON::JSONObjectPtr;

void CrossPromotionOrganization::Init(const JSONObjectPtr& json) {
    if (!json) return;
    Name = (*json)["name"].Value();
    Slug = (*json)["slug"].Value();
}

JSONObjectPtr CrossPromotionOrganization::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("name", Name);
    json->Add("slug", Slug);
    return json;
}

/*
 * Keeps a promoted app's links by platform key and builds the tracked click address from them.
 * Init reads them from JSON and ToJSON writes them back, while GetURL takes the preferred link and
 * adds a query naming the device, the site and this click.
 */
#include "marketing/CrossPlaterformLinks.h"

#include "backend/ActionToken.h"
#include "backend/Application.h"
#include "backend/ApplicationController.h"
#include "core/web/WebRequest.h"
#include "platform/device/Device.h"

using Orvane::Libs::JSON::JSONObject;
using Orvane::Libs::JSON::JSONObjectPtr;

void CrossPlaterformLinks::Init(const JSONObjectPtr& json) {
    if (!json) return;
    for (const auto& [key, value] : json->Members()) {
        // Values that are not strings are skipped. A second Init merges: it replaces the keys it
        // brings and keeps the others.
        if (value && value->IsString()) links.insert_or_assign(key, value->Value());
    }
}

JSONObjectPtr CrossPlaterformLinks::ToJSON() const {
    auto json = JSONObject::Make();
    for (const auto& [key, url] : links) json->Add(key, url);
    return json;
}

bool CrossPlaterformLinks::TryGetValue(const std::string& key, std::string& url) const {
    const auto found = links.find(key);
    if (found == links.end()) return false;
    url = found->second;
    return true;
}

std::optional<std::string> CrossPlaterformLinks::FirstLink() const {
    std::string url;
    // The order is the preference: with only "ios" and "web" present, the "web" link is taken.
    for (const char* key : {"universal", "android", "web", "ios"}) {
        if (TryGetValue(key, url)) return url;
    }
    return std::nullopt;
}

std::optional<std::string> CrossPlaterformLinks::GetURL(const std::optional<std::string>& adsFormat,
                                                        const std::optional<std::string>& creativeId) const {
    const std::optional<std::string> url = FirstLink();
    if (!url) return std::nullopt;

    const auto application = Orvane::Services::Backend::ApplicationController::Application();
    platform::Device& device = platform::Device::Current();
    std::string siteId = application && application->Slug ? *application->Slug : device.AppIdentifier();
    // With the slug "game", the format "POPUP" and the creative "7" this gives "game$POPUP$7"; if
    // either is absent it stays "game".
    if (adsFormat && creativeId) siteId += "$" + *adsFormat + "$" + *creativeId;

    auto query = JSONObject::Make();
    query->Add("advertising_id", device.DeviceId());
    query->Add("site_id", siteId);
    // A new id on each call, so two clicks on one link give different addresses.
    query->Add("remote_click_id", Orvane::Services::Backend::ActionToken::NewGuid());
    return Orvane::Tools::Web::WebRequest::BuildQueryString(*url, query);
}

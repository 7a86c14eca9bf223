#pragma once
// A promoted app's links by platform key ("universal", "android", "web", "ios"), and the tracked click address built
// from the first of them.

#include <optional>
#include <string>

#include "core/json/JSONBasedClass.h"
#include "platform/collections/OrderedMap.h"

class CrossPlaterformLinks : public Orvane::Libs::JSON::JSONBasedClass {
public:
    using JSONBasedClass::Init;
    void Init(const Orvane::Libs::JSON::JSONObjectPtr& json) override;
    Orvane::Libs::JSON::JSONObjectPtr ToJSON() const override;

    bool TryGetValue(const std::string& key, std::string& url) const;
    // The first link among "universal", "android", "web" and "ios", in this order.
    std::optional<std::string> FirstLink() const;

    // FirstLink with the query advertising_id (the device's id),
    // site_id (the selected application's slug, else the app's package id, followed by "$" + format + "$" + creative
    // when both are given) and a fresh remote_click_id; nothing without a link.
    std::optional<std::string> GetURL(const std::optional<std::string>& adsFormat = std::nullopt,
                                      const std::optional<std::string>& creativeId = std::nullopt) const;

    platform::OrderedMap<std::string, std::string> links;
};

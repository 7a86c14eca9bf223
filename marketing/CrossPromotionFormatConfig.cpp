/*
 * Maps the display settings of one format to and from JSON under the same keys, so they survive a
 * copy made through JSON.
 */
#include "marketing/CrossPromotionFormatConfig.h"

using Orvane::Libs::JSON::JSONObject;
using Orvane::Libs::JSON::JSONObjectPtr;

void CrossPromotionFormatConfig::Init(const JSONObjectPtr& json) {
    if (!json) return;
    Width = (*json)["width"].AsInt();
    Height = (*json)["height"].AsInt();
    IsVideo = (*json)["isVideo"].AsBool();
    DisableSound = (*json)["disableSound"].AsBool();
    DoesLoop = (*json)["doesLoop"].AsBool();
}

// AdsFormat is not written; whoever rebuilds the config has to set it.
JSONObjectPtr CrossPromotionFormatConfig::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("width", Width);
    json->Add("height", Height);
    json->Add("isVideo", IsVideo);
    json->Add("disableSound", DisableSound);
    json->Add("doesLoop", DoesLoop);
    return json;
}

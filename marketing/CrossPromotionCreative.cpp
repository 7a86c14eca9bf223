/*
 * Reads and writes a creative's id and address as JSON, and loads its image on demand, keeping the
 * result for later calls.
 */
#include "marketing/CrossPromotionCreative.h"

#include "backend/Media.h"

using Orvane::Libs::JSON::JSONObject;
using Orvane::Libs::JSON::JSONObjectPtr;
using Orvane::Services::DevTools::Media;

// A null object leaves the fields as they were.
void CrossPromotionCreative::Init(const JSONObjectPtr& json) {
    if (!json) return;
    CreativeId = (*json)["creative_id"].Value();
    Url = Media::NormalizeUrl((*json)["url"].Value());
}

// AdsFormat and Image are left out, so a copy made through JSON must be given its format again.
JSONObjectPtr CrossPromotionCreative::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("creative_id", CreativeId);
    json->Add("url", Url);
    return json;
}

bool CrossPromotionCreative::IsWebAddress(const std::string& url) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

platform::Promise<CrossPromotionCreative::SpritePtr> CrossPromotionCreative::GetSprite() {
    if (Image) return platform::Promise<SpritePtr>::Resolved(Image);
    // Held weakly: a creative dropped meanwhile simply keeps nothing.
    std::weak_ptr<CrossPromotionCreative> self = std::static_pointer_cast<CrossPromotionCreative>(shared_from_this());
    return Media::GetSprite(Url, false).Then([self](const SpritePtr& sprite) {
        if (auto creative = self.lock()) creative->Image = sprite;
        return sprite;
    });
}

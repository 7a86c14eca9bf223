/*
 * Reads one promoted app from JSON, writes it back, and serves its creatives and icon. The format
 * has to be set before reading, because Check uses AdsFormat as the key into the media section.
 * Init and InitWithCheck both go through Check, which fills members as it proceeds and leaves the
 * media part to ReadMedias. A model that failed can therefore hold names and ids but no links, and
 * ToJSON tests each optional part before writing it under the keys Check reads.
 */
#include "marketing/CrossPromotionModel.h"

#include <algorithm>
#include <limits>

#include "backend/Media.h"
#include "core/log/ZorbelLog.h"
#include "marketing/CrossPromotionController.h"
#include "platform/random/Random.h"

using Orvane::Libs::JSON::JSONArray;
using Orvane::Libs::JSON::JSONObject;
using Orvane::Libs::JSON::JSONObjectPtr;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

CrossPromotionModel::CrossPromotionModel(CROSSPROMOTION_FORMAT format)
    : AdsFormat(CrossPromotionController::AdsTypeOf(format)), AdsFormatEnum(format) {}

CrossPromotionModel::CrossPromotionModel(const JSONObjectPtr& json, CROSSPROMOTION_FORMAT format)
    : CrossPromotionModel(format) {
    // The delegated constructor has already set AdsFormat at this point. Init is virtual, but a
    // call during construction runs this class's version, not an override in a subclass.
    Init(json);
}

void CrossPromotionModel::Init(const JSONObjectPtr& json) {
    InitWithCheck(json);
}

bool CrossPromotionModel::InitWithCheck(const JSONObjectPtr& json, bool checkFormat) {
    Valid = Check(json, checkFormat);
    return Valid;
}

bool CrossPromotionModel::Check(const JSONObjectPtr& json, bool checkFormat) {
    if (!json) return false;
    const JSONObject& object = *json;
    // Name and Slug are read first because the warnings further down identify the app through
    // Label, which uses them.
    Name = object["name"].Value();
    Slug = object["slug"].Value();
    if (!object.Has("icon_url")) return false;
    IconUrl = object["icon_url"].Value();
    iOSAppId = object["iosAppId"].Value();
    AndroidAppId = object["androidAppId"].Value();
    _organization = object["organization"].AsObject();
    if (object.Has("weight")) {
        // Weights come from the server: a negative one would make the pick's sum meaningless, a huge one overflow it.
        const int64_t weight = object["weight"].AsLong();
        // For example, -5 becomes 0 and 3000000000 becomes 2147483647, so the later narrowing to
        // int32_t cannot change the value. Without a "weight" key, Weight keeps the value it had.
        const int64_t clamped = std::clamp<int64_t>(weight, 0, std::numeric_limits<int32_t>::max());
        if (clamped != weight) {
            ZorbelLog::LogWarning(LogSource::CrossPromotion, "Weight", weight, "of", Label(), "taken as", clamped);
        }
        Weight = static_cast<int32_t>(clamped);
    }

    const JSONObjectPtr config = object["cross_promotion_config"].AsObject();
    if (!config) return false;
    const JSONObjectPtr links = (*config)["links"].AsObject();
    if (!links) return false;

    // These objects are created only once the config and its links were found, so a model that
    // failed earlier may have null pointers here. A missing organisation is no failure: Init
    // accepts null and leaves the names empty.
    Organization = std::make_shared<CrossPromotionOrganization>();
    Organization->Init(_organization);
    ClickTrackingLinks = std::make_shared<CrossPlaterformLinks>();
    ClickTrackingLinks->Init(links);
    ImpressionTrackingLinks = std::make_shared<CrossPlaterformLinks>();
    ImpressionTrackingLinks->Init((*config)["impression_tracking_links"].AsObject());

    // At least one click link is required, as the app could not be opened from its promotion
    // otherwise. Impression links are optional for the check.
    if (!ClickTrackingLinks->FirstLink()) return false;
    // This exit comes before the media step, so a model read without the format check gets no
    // creatives or format config from this call.
    if (!checkFormat) return !Name.empty();
    if (AdsFormat.empty()) return false;

    const JSONObjectPtr medias = object["cross_promotion_medias"].AsObject();
    const JSONObjectPtr media = medias ? (*medias)[AdsFormat].AsObject() : nullptr;
    // Having no media for this format still counts as valid. Callers must therefore be ready for a
    // valid model whose Creatives is empty and whose FormatConfig is null.
    if (!media || media->Count() == 0) return true;
    ReadMedias(media);
    return true;
}

void CrossPromotionModel::ReadMedias(const JSONObjectPtr& media) {
    // Clearing first keeps a second read from mixing old creatives with new ones, where an old id
    // would win over its replacement.
    Creatives.clear();
    if (const auto creatives = (*media)["creatives"].AsArray()) {
        for (int index = 0; index < creatives->Count(); ++index) {
            const JSONObjectPtr element = (*creatives)[index].AsObject();
            if (!element) continue;
            auto creative = std::make_shared<CrossPromotionCreative>();
            creative->Init(element);
            creative->AdsFormat = AdsFormat;
            // The address is tested before the id is stored, so a refused creative does not claim
            // its id. With three entries of id "7", the first having a bad address, the second is
            // kept and the third is reported as repeated.
            if (!CrossPromotionCreative::IsWebAddress(creative->Url)) {
                ZorbelLog::LogWarning(LogSource::CrossPromotion, "Creative", creative->CreativeId, "of", Label(),
                                      "skipped: its address is not http(s)");
                continue;
            }
            // One repeated id used to fail the whole list; the first one stands.
            if (!Creatives.try_emplace(creative->CreativeId, creative).second) {
                ZorbelLog::LogWarning(LogSource::CrossPromotion, "Creative", creative->CreativeId, "of", Label(),
                                      "repeated: the first one is kept");
            }
        }
    }
    FormatConfig = std::make_shared<CrossPromotionFormatConfig>();
    FormatConfig->Init((*media)["config"].AsObject());
    FormatConfig->AdsFormat = AdsFormat;
}

JSONObjectPtr CrossPromotionModel::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("name", Name);
    json->Add("slug", Slug);
    json->Add("icon_url", IconUrl);
    json->Add("iosAppId", iOSAppId);
    json->Add("androidAppId", AndroidAppId);
    json->Add("weight", Weight);
    if (Organization) json->Add("organization", Organization->ToJSON());
    // Impression links are nested in the same config object as the click links, so they are
    // written only when click links exist.
    if (ClickTrackingLinks) {
        auto config = JSONObject::Make();
        config->Add("links", ClickTrackingLinks->ToJSON());
        if (ImpressionTrackingLinks) config->Add("impression_tracking_links", ImpressionTrackingLinks->ToJSON());
        json->Add("cross_promotion_config", config);
    }
    // Either part is enough to write the media section; with only a FormatConfig, "creatives" is
    // an empty array.
    if (!AdsFormat.empty() && (FormatConfig || Creatives.size() > 0)) {
        auto media = JSONObject::Make();
        auto creatives = JSONArray::Make();
        for (const auto& [id, creative] : Creatives) creatives->Add(creative->ToJSON());
        media->Add("creatives", creatives);
        if (FormatConfig) media->Add("config", FormatConfig->ToJSON());
        auto medias = JSONObject::Make();
        medias->Add(AdsFormat, media);
        json->Add("cross_promotion_medias", medias);
    }
    return json;
}

std::string CrossPromotionModel::GetRandomCreativeId() const {
    if (Creatives.size() == 0) return "";
    // The empty case has to return earlier, as there is no index to draw from. With 3 creatives
    // the index is 0, 1 or 2. Each call draws anew, so code that needs the same creative twice
    // must keep the id.
    const int index = platform::Random::Generator().Next(static_cast<int>(Creatives.size()));
    return (Creatives.begin() + index)->first;
}

CrossPromotionModel::CreativePtr CrossPromotionModel::FindCreative(const std::string& creativeId) const {
    const auto found = Creatives.find(creativeId);
    return found == Creatives.end() ? nullptr : found->second;
}

platform::Promise<CrossPromotionModel::SpritePtr> CrossPromotionModel::GetAppIcon() {
    if (AppIconSprite) return platform::Promise<SpritePtr>::Resolved(AppIconSprite);
    // Held weakly: a model dropped meanwhile simply keeps nothing.
    std::weak_ptr<CrossPromotionModel> self = std::static_pointer_cast<CrossPromotionModel>(shared_from_this());
    // The caller receives the sprite even if the model has gone by then; only keeping it in
    // AppIconSprite is skipped.
    return Orvane::Services::DevTools::Media::GetSprite(IconUrl, false).Then([self](const SpritePtr& sprite) {
        if (auto model = self.lock()) model->AppIconSprite = sprite;
        return sprite;
    });
}

std::string CrossPromotionModel::Label() const {
    if (!Name.empty()) return Name;
    if (!Slug.empty()) return Slug;
    return "<unnamed>";
}

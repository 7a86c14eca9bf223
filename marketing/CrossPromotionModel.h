#pragma once
// One promoted app for one format: its names and store ids, its organisation and weight, the click and impression
// links, the media config and creatives of its format, and what the media side loaded for it. Read from the elements
// of the promotions list, the read-only list files and the hub's list.
//
// Reading checks what showing the app needs; a failed check keeps the members read so far, and Valid tells. Each
// fault of the data (a bad weight, a duplicate creative id, a creative without an http(s) address) is warned about,
// naming the app, and the rest is kept.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/json/JSONBasedClass.h"
#include "marketing/CROSSPROMOTION_FORMAT.h"
#include "marketing/CrossPlaterformLinks.h"
#include "marketing/CrossPromotionCreative.h"
#include "marketing/CrossPromotionFormatConfig.h"
#include "marketing/CrossPromotionOrganization.h"
#include "platform/async/Promise.h"
#include "platform/collections/OrderedMap.h"
#include "platform/render/Sprite.h"

class CrossPromotionModel;
using CrossPromotionModelPtr = std::shared_ptr<CrossPromotionModel>;

class CrossPromotionModel : public Orvane::Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Orvane::Libs::JSON::JSONObjectPtr;
    using SpritePtr = std::shared_ptr<platform::Sprite>;
    using CreativePtr = std::shared_ptr<CrossPromotionCreative>;

    // A model without a format: the hub's.
    CrossPromotionModel() = default;
    explicit CrossPromotionModel(CROSSPROMOTION_FORMAT format);
    CrossPromotionModel(const JSONObjectPtr& json, CROSSPROMOTION_FORMAT format);

    using JSONBasedClass::Init;
    // InitWithCheck, its result ignored (it stays in Valid).
    void Init(const JSONObjectPtr& json) override;
    // The check in order; false at the first missing member. `checkFormat` false leaves out the format step (the
    // hub's models have no format), and a name is then required with the icon, the config and the click links.
    bool InitWithCheck(const JSONObjectPtr& json, bool checkFormat = true);
    // The members it has, in reading order; a partial model writes only what was read.
    JSONObjectPtr ToJSON() const override;

    // A creative id drawn uniformly from Creatives; "" when there is none.
    std::string GetRandomCreativeId() const;
    // The creative of that id, or null.
    CreativePtr FindCreative(const std::string& creativeId) const;
    // The kept icon, else the media download of IconUrl (kept on success). The model must be held by a shared_ptr.
    platform::Promise<SpritePtr> GetAppIcon();
    // The name for warnings: Name, else Slug, else "<unnamed>".
    std::string Label() const;

    std::string Name;
    std::string Slug;
    std::string IconUrl;
    std::string iOSAppId;
    std::string AndroidAppId;
    std::shared_ptr<CrossPromotionOrganization> Organization;
    int32_t Weight = 0;
    std::string AdsFormat;
    std::optional<CROSSPROMOTION_FORMAT> AdsFormatEnum;
    std::shared_ptr<CrossPromotionFormatConfig> FormatConfig;
    std::shared_ptr<CrossPlaterformLinks> ClickTrackingLinks;
    std::shared_ptr<CrossPlaterformLinks> ImpressionTrackingLinks;
    platform::OrderedMap<std::string, CreativePtr> Creatives;
    std::string LoadedCrossPromoId;
    SpritePtr AppIconSprite;
    // The result of the last check.
    bool Valid = false;

private:
    bool Check(const JSONObjectPtr& json, bool checkFormat);
    void ReadMedias(const JSONObjectPtr& medias);

    JSONObjectPtr _organization;
};

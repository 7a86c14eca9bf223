#pragma once
// One image or video of a promoted app for one format, with its address and, once loaded, its image.

#include <memory>
#include <string>

#include "core/json/JSONBasedClass.h"
#include "platform/async/Promise.h"
#include "platform/render/Sprite.h"

class CrossPromotionCreative : public Orvane::Libs::JSON::JSONBasedClass {
public:
    using SpritePtr = std::shared_ptr<platform::Sprite>;

    using JSONBasedClass::Init;
    // "creative_id" as text whatever its JSON type; "url" with the media store's long addresses made short.
    void Init(const Orvane::Libs::JSON::JSONObjectPtr& json) override;
    Orvane::Libs::JSON::JSONObjectPtr ToJSON() const override;

    // Only http(s) addresses are downloaded or streamed: another scheme ("file://") would read the device.
    static bool IsWebAddress(const std::string& url);

    // The kept image, else the media download of Url (kept on success). The creative must be held by a shared_ptr.
    platform::Promise<SpritePtr> GetSprite();

    std::string CreativeId;
    std::string Url;
    // Given by the owning model, not read.
    std::string AdsFormat;
    SpritePtr Image;
};

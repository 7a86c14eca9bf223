#pragma once
// One image of the local media cache: the address's query text when it was cached and the image as Base64 of its PNG
// bytes, stored as {"suffix", "image64"} in "medias/" + id + ".json" among the read-only files. The sprite is decoded
// on first use and kept by the record.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/json/JSONBasedClass.h"
#include "platform/render/Sprite.h"

namespace Orvane::Services::DevTools {

class CachedImage : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using SpritePtr = std::shared_ptr<platform::Sprite>;

    static constexpr glm::vec2 PIVOT{0.5f, 0.5f};

    CachedImage() = default;
    CachedImage(std::string suffix, SpritePtr sprite) : _suffix(std::move(suffix)), _sprite(std::move(sprite)) {}

    using JSONBasedClass::Init;
    void Init(const JSONObjectPtr& json) override;
    // Encodes the sprite when the record has no Base64 yet.
    JSONObjectPtr ToJSON() const override;

    // The kept sprite, else the Base64 decoded and its PNG loaded into a sprite of the whole texture with PIVOT.
    // Null when the text is not Base64 or the bytes are not an image.
    SpritePtr GetSprite();
    // The kept Base64, else the sprite's texture as PNG in Base64 (kept); "" without either.
    std::string GetBase64() const;
    // True when both are empty, false when only this one is, else text equality.
    bool SuffixEquals(const std::string& suffix) const;

private:
    std::string _suffix;
    mutable std::string _image64;
    SpritePtr _sprite;
};

}  // namespace Orvane::Services::DevTools

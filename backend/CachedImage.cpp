/*
 * Holds one image as Base64 text, as a decoded sprite or as both, and derives the missing form on
 * demand. Init fills the text side and the sprite constructor the sprite side.
 */
#include "backend/CachedImage.h"

#include "platform/crypto/Base64.h"
#include "platform/render/SpriteDecoder.h"

namespace Orvane::Services::DevTools {

using Libs::JSON::JSONObject;

void CachedImage::Init(const JSONObjectPtr& json) {
    if (!json) return;
    _suffix = (*json)["suffix"].Value();
    _image64 = (*json)["image64"].Value();
    // Without this, GetSprite would go on returning the sprite of the previous text.
    _sprite = nullptr;
}

CachedImage::JSONObjectPtr CachedImage::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("suffix", _suffix);
    json->Add("image64", GetBase64());
    return json;
}

CachedImage::SpritePtr CachedImage::GetSprite() {
    if (_sprite) return _sprite;
    const auto bytes = platform::Base64::Decode(_image64);
    if (!bytes) return nullptr;
    _sprite = platform::SpriteDecoder::Decode(*bytes, PIVOT);
    return _sprite;
}

std::string CachedImage::GetBase64() const {
    // Existing text wins, so a loaded image is written back as it was read.
    if (_image64.empty() && _sprite && _sprite->GetTexture()) {
        _image64 = platform::Base64::Encode(_sprite->GetTexture()->EncodeToPNG());
    }
    return _image64;
}

bool CachedImage::SuffixEquals(const std::string& suffix) const {
    if (_suffix.empty()) return suffix.empty();
    return _suffix == suffix;
}

}  // namespace Orvane::Services::DevTools

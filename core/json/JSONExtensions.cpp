#include "core/json/JSONExtensions.h"

#include "platform/crypto/Base64.h"
#include "platform/render/Texture2D.h"

namespace Orvane::Tools::Extensions {

using namespace Libs::JSON;

JSONObjectPtr JSONExtensions::Merge(const JSONObjectPtr& base, const JSONObjectPtr& added, bool replace) {
    if (!base || !added) return base;
    // A copy of the members, so that merging an object into itself cannot invalidate the iteration.
    const auto members = added->Members();
    for (const auto& [key, node] : members) {
        JSONNodePtr current = base->GetNode(key);
        if (!current) {
            base->Set(key, node);
        } else if (current->IsObject() && node->IsObject()) {
            base->Set(key, Merge(current->AsObject(), node->AsObject(), replace));
        } else if (current->IsArray() && node->IsArray() && !replace) {
            base->Set(key, Merge(current->AsArray(), node->AsArray(), false));
        } else if (replace) {
            base->Set(key, node);
        }
    }
    return base;
}

JSONArrayPtr JSONExtensions::Merge(const JSONArrayPtr& base, const JSONArrayPtr& added, bool replace) {
    if (!base || !added) return base;
    const int count = added->Count();
    for (int i = 0; i < count; ++i) {
        JSONNodePtr current = base->GetNode(i);
        JSONNodePtr node = added->GetNode(i);
        if (current && current->IsObject() && node->IsObject())
            base->Set(i, Merge(current->AsObject(), node->AsObject(), replace));
        else if (replace)
            base->Set(i, node);
        else
            base->Add(node);
    }
    return base;
}

JSONObjectPtr JSONExtensions::Fuse(const std::vector<JSONObjectPtr>& objects) {
    auto fused = JSONObject::Make();
    for (const auto& object : objects) {
        if (!object) continue;
        for (const auto& [key, node] : object->Members()) fused->Set(key, node);
    }
    return fused;
}

JSONObjectPtr JSONExtensions::ConvertToJSON(const platform::Texture2D& texture) {
    auto json = JSONObject::Make();
    json->Add("width", texture.Width());
    json->Add("height", texture.Height());
    json->Add("texture", platform::Base64::Encode(texture.EncodeToPNG()));
    return json;
}

std::unique_ptr<platform::Texture2D> JSONExtensions::ConvertToTexture2D(const JSONObjectPtr& json) {
    if (!json) return nullptr;
    // The size comes from stored or received data: it is checked before anything is allocated for it.
    int64_t width = (*json)["width"].AsLong();
    int64_t height = (*json)["height"].AsLong();
    if (!platform::Texture2D::IsValidSize(width, height)) return nullptr;
    auto png = platform::Base64::Decode((*json)["texture"].Value());
    if (!png) return nullptr;
    auto texture = std::make_unique<platform::Texture2D>(static_cast<int>(width), static_cast<int>(height));
    if (!texture->LoadImage(*png)) return nullptr;
    return texture;
}

}  // namespace Orvane::Tools::Extensions

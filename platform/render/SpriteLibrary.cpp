/*
 * Finds sprites by name, first among those kept or registered, then in the sprites folder. Load
 * wraps Read, which throws on a malformed description and returns null where the fault has already
 * been logged; Load turns both into null. Read gets its images through LoadTexture, whose own
 * cache lets several sprites share one atlas.
 */
#include "platform/render/SpriteLibrary.h"

#include <stdexcept>

#include "platform/json/JSON.h"
#include "platform/log/Log.h"

namespace platform {

namespace JSON = Orvane::Libs::JSON;

namespace {

// Not owned: whoever calls SetCurrent keeps the library alive.
SpriteLibrary* g_current = nullptr;

}  // namespace

SpriteLibrary::SpriteLibrary(const ContentFolder& content) : _folder(content.Root() / "sprites") {}

SpriteLibrary::~SpriteLibrary() {
    // Only the current library clears the pointer, so destroying another one leaves the choice
    // alone; afterwards Current falls back to the process-wide library.
    if (g_current == this) g_current = nullptr;
}

SpriteLibrary& SpriteLibrary::Current() {
    if (g_current) return *g_current;
    // Built on the first call that finds no library set, so the content folder is not located
    // before that.
    static SpriteLibrary processWide(ContentFolder::Locate());
    return processWide;
}

void SpriteLibrary::SetCurrent(SpriteLibrary* library) {
    g_current = library;
}

std::shared_ptr<Sprite> SpriteLibrary::Load(std::string_view name) {
    // A name registered with a null sprite is found here too, and gives null without a log line or
    // a look at the files.
    if (auto found = _sprites.find(name); found != _sprites.end()) return found->second;
    std::string key(name);
    std::shared_ptr<Sprite> sprite;
    try {
        sprite = Read(key);
    } catch (const std::exception& e) {
        Log::Errorf("sprite '{}': {}", key, e.what());
        // Failures are not kept, so the next Load of the name tries the files again.
        return nullptr;
    }
    if (!sprite) return nullptr;
    sprite->SetName(key);
    _sprites.emplace(key, sprite);
    return sprite;
}

void SpriteLibrary::Register(std::string name, std::shared_ptr<Sprite> sprite) {
    // The name is copied here before the next line moves it into the map.
    if (sprite) sprite->SetName(name);
    _sprites[std::move(name)] = std::move(sprite);
}

std::shared_ptr<Texture2D> SpriteLibrary::LoadTexture(const std::filesystem::path& relative) {
    // The key is the path as written, not normalised: "a.png" and "./a.png" would be loaded as two
    // textures.
    std::string key = relative.generic_string();
    if (auto found = _textures.find(key); found != _textures.end()) return found->second;
    try {
        std::vector<uint8_t> bytes = _folder.ReadBytes(relative);
        auto texture = std::make_shared<Texture2D>(2, 2);
        // "ui/avatar.png" is named "ui/avatar".
        if (!texture->LoadImage(bytes)) throw std::runtime_error("not a PNG or JPEG image of a possible size");
        // Named by its path without the extension, so that a texture field saves a name that loads it again.
        texture->SetName((relative.parent_path() / relative.stem()).generic_string());
        _textures.emplace(key, texture);
        return texture;
    } catch (const std::exception& e) {
        Log::Errorf("texture '{}': {}", key, e.what());
        return nullptr;
    }
}

std::shared_ptr<Sprite> SpriteLibrary::Read(const std::string& name) {
    // The description wins when both files exist; the image alone is then not looked at.
    std::filesystem::path description = name + ".json";
    if (!_folder.Exists(description)) {
        std::filesystem::path image = name + ".png";
        if (!_folder.Exists(image)) throw std::runtime_error("no sprites/" + name + ".json or .png");
        std::shared_ptr<Texture2D> texture = LoadTexture(image);
        if (!texture) return nullptr;
        return Sprite::Create(texture,
                              Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())));
    }
    JSON::JSONNodePtr root = JSON::JSONNode::Parse(_folder.ReadText(description));
    const JSON::JSONNode& node = *root;
    if (!node.IsObject() || !node["texture"].IsString()) throw std::runtime_error("\"texture\" must name an image");
    // Relative to sprites/ even when the description sits in a subfolder: "ui/icon.json" must
    // write "ui/atlas.png" for an image beside it.
    std::shared_ptr<Texture2D> texture = LoadTexture(node["texture"].AsString());
    if (!texture) return nullptr;
    Rect rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    if (node.Has("rect")) {
        const JSON::JSONNode& r = node["rect"];
        if (!r.IsArray() || r.Count() != 4) throw std::runtime_error("\"rect\" must be [x, y, width, height]");
        rect = Rect(r[0].AsFloat(), r[1].AsFloat(), r[2].AsFloat(), r[3].AsFloat());
    }
    glm::vec2 pivot{0.5f, 0.5f};
    if (node.Has("pivot")) {
        const JSON::JSONNode& p = node["pivot"];
        if (!p.IsArray() || p.Count() != 2) throw std::runtime_error("\"pivot\" must be [x, y]");
        pivot = {p[0].AsFloat(), p[1].AsFloat()};
    }
    float pixelsPerUnit = node.Has("pixelsPerUnit") ? node["pixelsPerUnit"].AsFloat() : Sprite::kDefaultPixelsPerUnit;
    // A rectangle outside the texture is refused in Create, which logs it and returns null.
    return Sprite::Create(texture, rect, pivot, pixelsPerUnit);
}

}  // namespace platform

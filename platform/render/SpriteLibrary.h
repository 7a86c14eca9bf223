#pragma once
// Sprites by name from the content folder, loaded once and kept: `sprites/<name>.json` describes one
// ({"texture": "atlas.png", "rect": [x, y, width, height], "pivot": [0.5, 0.5], "pixelsPerUnit": 100}, the texture
// path relative to sprites/, every member but "texture" optional: the whole texture, centred), else
// `sprites/<name>.png` is a sprite over the whole image with a centred pivot. Code may register sprites of its own.
// A texture shared by several sprites is loaded once. Names and paths are confined to sprites/. Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/ContentFolder.h"
#include "platform/render/Sprite.h"

namespace platform {

class SpriteLibrary {
public:
    explicit SpriteLibrary(const ContentFolder& content);
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // The one set with SetCurrent, else a process-wide one over ContentFolder::Locate().
    static SpriteLibrary& Current();
    static void SetCurrent(SpriteLibrary* library);

    // Null, with an error line naming the sprite and the fault, when it is missing or malformed (names that would
    // leave sprites/ included).
    std::shared_ptr<Sprite> Load(std::string_view name);
    // Replaces a sprite of that name; the sprite takes the name.
    void Register(std::string name, std::shared_ptr<Sprite> sprite);
    // A texture under sprites/, loaded once and named by its path without the extension ("ui/avatar"); null with an
    // error line when it cannot be read.
    std::shared_ptr<Texture2D> LoadTexture(const std::filesystem::path& relative);

private:
    std::shared_ptr<Sprite> Read(const std::string& name);

    Folder _folder;  // sprites/ of the content folder: names and texture paths cannot leave it
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _sprites;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> _textures;
};

}  // namespace platform

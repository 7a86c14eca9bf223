#pragma once
// Reads the content folder through the component registry: the scene build list (scenes.json) and scene files,
// templates (templates/<name>.json) and settings assets (resources/<path>.json). Files are parsed once and kept;
// settings assets are made once per path and shared. Every path from data is confined to its part of the folder.
//
// The app and game code use the shared library (over ContentFolder::Locate()) through Templates::Instantiate and
// Resources::Load; tests make their own over a temporary folder.
//
// Object form (scenes' "objects", a template file's root):
//   { "name": "Wallet", "tag": "Player", "layer": 0, "active": true,
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],       (local; rotation in Euler degrees)
//     "components": [ { "type": "CoinsController", "enabled": true, "fields": { "_startCoins": 0 } } ],
//     "children": [ ... ] }
//   { "template": "runners/bot", "name": "Bot1", "position": [2, 0, 0] }    (a template; the other keys override)
// References (Ref fields) are paths: in a scene from its roots ("Canvas/Menu/Play"); in a template from its root
// ("." is the root, "Body/Head" below it). They resolve once every object of the load exists.
//
// A load that fails throws ContentError (file, place and reason) and leaves nothing of what it had built.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/files/ContentFolder.h"
#include "platform/json/JSON.h"
#include "platform/reflect/ContentError.h"
#include "platform/reflect/SettingsAsset.h"

namespace platform {

class Scene;
class SceneManager;
class SceneObject;

class ContentLibrary : public std::enable_shared_from_this<ContentLibrary> {
public:
    static constexpr std::string_view kBuildList = "scenes.json";
    static constexpr std::string_view kTemplates = "templates";
    static constexpr std::string_view kResources = "resources";

    explicit ContentLibrary(ContentFolder folder);
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    // The library of the process's content folder, made on first use.
    static std::shared_ptr<ContentLibrary> Shared();
    // Replaces it (tests); null goes back to the content folder's own.
    static void SetShared(std::shared_ptr<ContentLibrary> library);

    const ContentFolder& Folder() const { return _folder; }

    // The parsed file (a path under the content folder), read on first use. Throws ContentError for a missing or
    // malformed file (with the position) and for a path that leaves the folder.
    Orvane::Libs::JSON::JSONNodePtr ReadJSON(const std::string& file);

    // Puts every scene of the build list in the manager's build, in order from index 0; each scene's name is the
    // "name" of its file (the file's stem when it has none or cannot be read, so that loading it reports why).
    // Throws ContentError when the list itself is missing or malformed. The builders use this library: one held by
    // a shared_ptr is kept alive by them, any other must outlive the scene manager.
    void AddBuildList(SceneManager& scenes);
    // Fills the scene from its file (a scene load's builder).
    void BuildScene(Scene& scene, const std::string& file);

    // A new instance of content/templates/<name>.json as the last child of `parent`, or a root of the active scene
    // when parent is null; its behaviours get OnCreate after every field of the instance is set.
    SceneObject& Instantiate(std::string_view name, SceneObject* parent = nullptr);
    bool HasTemplate(std::string_view name);

    // The settings asset of content/resources/<path>.json, made on first use and shared; null when there is no
    // such file. Throws ContentError for a malformed file or one whose type is not a registered settings asset.
    std::shared_ptr<SettingsAsset> LoadAsset(std::string_view path);
    // As LoadAsset, and the asset must be a T (ContentError otherwise).
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<SettingsAsset> asset = LoadAsset(path);
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) ThrowWrongAssetType(path, typeid(T), typeid(*asset));
        return typed;
    }

private:
    [[noreturn]] void ThrowWrongAssetType(std::string_view path, const std::type_info& wanted,
                                          const std::type_info& found) const;
    struct Template {
        std::string file;  // under the content folder, for messages
        Orvane::Libs::JSON::JSONNodePtr root;
    };
    std::filesystem::path TemplatePath(std::string_view name) const;
    std::string TemplateFile(std::string_view name) const;
    // The parsed template, kept by name so that instantiating it again touches no file; null when there is no such
    // file. Throws PathError for a name that leaves the templates folder and ContentError for a malformed file.
    const Template* FindTemplate(std::string_view name);

    ContentFolder _folder;
    std::mutex _mutex;  // guards the two caches: assets may be loaded from any thread
    std::unordered_map<std::string, Orvane::Libs::JSON::JSONNodePtr> _files;
    std::unordered_map<std::string, std::shared_ptr<SettingsAsset>> _assets;
    std::unordered_map<std::string, Template> _templates;  // main thread only, like every scene call

    friend class ObjectLoader;
};

}  // namespace platform

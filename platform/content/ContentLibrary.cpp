/*
 * Turns JSON content files into scenes, template instances and settings assets. ReadJSON parses a
 * file once and keeps the result; ObjectLoader walks the parsed tree, creates objects and
 * components and loads their fields, while references wait in the LoadContext until the objects
 * they name exist. Templates nest, each with a context and a resolver of its own. The context also
 * carries the position within the file, so that a failure names its place, and a failed build
 * destroys what it had made before the error goes on to the caller.
 */
#include "platform/content/ContentLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/files/ConfinePath.h"
#include "platform/log/Log.h"
#include "platform/reflect/FieldTraits.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/TypeName.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/CreationBatch.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;
using Orvane::Libs::JSON::JSONObject;
using Orvane::Libs::JSON::JSONParseError;

namespace {

// A function's static is made on first use, so the shared library can be asked for even while
// other globals are still being initialised.
std::mutex& SharedMutex() {
    static std::mutex mutex;
    return mutex;
}

// Read and replaced only with SharedMutex held.
std::shared_ptr<ContentLibrary>& SharedSlot() {
    static std::shared_ptr<ContentLibrary> library;
    return library;
}

const JSONObject& ExpectObject(const JSONNode& node, std::string_view what, LoadContext& context) {
    const auto* object = dynamic_cast<const JSONObject*>(&node);
    // Fail has to throw: the line after it dereferences the pointer without another test.
    if (!object) context.Fail(fmt::format("{} must be a JSON object, found {}", what, reflect_detail::Describe(node)));
    return *object;
}

// Refuses a misspelt key such as "postion", which would otherwise be skipped and leave the default
// in place without a word.
void CheckKeys(const JSONObject& object, std::initializer_list<std::string_view> known, std::string_view what,
               LoadContext& context) {
    for (const auto& [key, value] : object.Members()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            context.Fail(fmt::format("unknown key '{}' in {}", key, what));
        }
    }
}

// A value read under its key, so that a failure names where it is; `value` is what the file's value is read into.
template <class V>
V ReadValue(const JSONNode& node, std::string_view key, V value, LoadContext& context) {
    // The scope has to live until Load returns, since a failure inside it reports the key from the
    // context.
    auto scope = context.Field(std::string(key));
    FieldTraits<V>::Load(node, value, context);
    return value;
}

std::string ReadString(const JSONNode& node, std::string_view key, LoadContext& context) {
    return ReadValue(node, key, std::string(), context);
}

// Worded to fit FindType's message, as in "'Door' is a component, not a settings asset".
std::string_view KindName(TypeKind kind) {
    switch (kind) {
        case TypeKind::Component:
            return "a component";
        case TypeKind::Asset:
            return "a settings asset";
        case TypeKind::Struct:
            break;
    }
    return "a plain struct";
}

// A registered type by the name a file gives, or a failure that says why there is none.
const TypeInfo& FindType(const std::string& name, TypeKind kind, std::string_view what, LoadContext& context) {
    const std::vector<const TypeInfo*> matches = TypeRegistry::Get().Matches(name);
    if (matches.empty()) context.Fail(fmt::format("unknown {} type '{}'", what, name));
    // A short name can belong to several registered types. Picking one would make the file's
    // meaning depend on what else is registered, so the message lists the full names to choose
    // from.
    if (matches.size() > 1) {
        std::string names;
        for (const TypeInfo* match : matches) names += (names.empty() ? "" : ", ") + match->FullName();
        context.Fail(fmt::format("the type name '{}' is ambiguous ({}): use the full name", name, names));
    }
    const TypeInfo& type = *matches.front();
    if (type.Kind() != kind)
        context.Fail(fmt::format("'{}' is {}, not {}", name, KindName(type.Kind()), KindName(kind)));
    // Tested here so that the file gets a clear message before AddTo or CreateAsset is asked to
    // make the type.
    if (!type.CanCreate()) {
        context.Fail(fmt::format("{} cannot be made from a file (abstract, or no default constructor)", name));
    }
    return type;
}

SceneObject* FindBelow(SceneObject& start, std::string_view path) {
    // An empty path means the start itself, which is how a scene path of just a root's name finds
    // that root.
    if (path.empty()) return &start;
    return start.FindChild(path, true);
}

// Reference paths in a scene: names from one of its roots down.
SceneObject* FindInScene(const Scene& scene, std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    // "/Level/Door/Handle" has lost its leading slash by now and splits into the root "Level" and
    // the rest "Door/Handle"; "Level" alone leaves the rest empty.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Roots may share a name, so when the rest of the path is not found below one of them the
    // search goes on to the next.
    for (SceneObject* root : scene.RootObjects()) {
        if (root->Name() != rootName || root->IsDestroyPending()) continue;
        if (SceneObject* found = FindBelow(*root, rest)) return found;
    }
    return nullptr;
}

// Reference paths in a template: "." is its root, other paths go down from it ("./a/b" as "a/b").
SceneObject* FindInTemplate(const Ref<SceneObject>& root, std::string_view path) {
    SceneObject* start = root.Get();
    // The Ref gives null once the root is gone, and the path then finds nothing.
    if (!start) return nullptr;
    if (path == ".") return start;
    if (path.substr(0, 2) == "./") path.remove_prefix(2);
    // Unlike "." an empty path, or a bare "./", names nothing.
    if (path.empty()) return nullptr;
    return start->FindChild(path, true);
}

}  // namespace

// Builds objects from their JSON form. Keeps what it made at the top, so that a failure can take it all away.
class ObjectLoader {
public:
    // `parent` is what the outermost objects are made under: null for a scene's roots, the
    // caller's parent for an instantiated template. Create compares against it to know which
    // objects to remember.
    ObjectLoader(ContentLibrary& library, Scene& scene, SceneObject* parent)
        : _library(library), _scene(scene), _topParent(parent) {}

    // Makes one object and everything below it. The object comes first, from a template or empty,
    // then its name, then the rest of the description through Apply, which calls back here for
    // each child. `templateRoot` marks the root of a template file, whose reference paths start at
    // this object.
    SceneObject& Build(const JSONNode& description, SceneObject* parent, LoadContext& context, bool templateRoot) {
        const JSONObject& object = ExpectObject(description, "an object", context);
        JSONNodePtr name = object.GetNode("name");
        JSONNodePtr templateName = object.GetNode("template");
        // Named as it will be until it exists ("?" while its name is unknown), then by its real path.
        const std::string given = name && name->IsString() ? name->Value() : "?";
        auto scope = context.Object(parent ? reflect_detail::ObjectPath(*parent) + "/" + given : given);
        CheckKeys(object,
                  {"template", "name", "tag", "layer", "active", "position", "rotation", "scale", "components",
                   "overrides", "children"},
                  "an object", context);
        SceneObject* made = nullptr;
        if (templateName) {
            auto field = context.Field("template");
            // The template is built completely, its own references included, before this
            // description changes any of it.
            made = &BuildTemplate(ReadString(*templateName, "template", context), parent, context);
        } else {
            // Only an object without a template needs a name; a placement that gives none keeps
            // the name of the template's root.
            if (!name) context.Fail("an object needs a \"name\"");
            made = &Create(ReadString(*name, "name", context), parent);
        }
        // Set as soon as the root exists and ahead of Apply, which loads the fields whose
        // references this resolver serves. It holds a Ref, so it does not depend on the object
        // staying alive.
        if (templateRoot) {
            context.SetResolver(
                [root = Ref<SceneObject>(*made)](std::string_view path) { return FindInTemplate(root, path); });
        }
        if (name) made->SetName(ReadString(*name, "name", context));
        // Must follow the renaming, as the path is made from the object's name.
        scope.Retitle(reflect_detail::ObjectPath(*made));
        Apply(object, *made, context);
        return *made;
    }

    // Only the topmost objects are listed, since those below go with them. Refs are kept rather
    // than pointers, so one that has already been destroyed is passed over.
    void DestroyMade() {
        for (auto& made : _made) {
            if (SceneObject* object = made.Get()) object->DestroyImmediate();
        }
        _made.clear();
    }

    // Builds a template file under `parent`, both for a "template" key inside a file and for
    // Instantiate. A refused name, a missing file and a template that contains itself all fail
    // through the caller's context, so the message points at the place that asked for the
    // template.
    SceneObject& BuildTemplate(const std::string& name, SceneObject* parent, LoadContext& context) {
        const ContentLibrary::Template* found = nullptr;
        try {
            found = _library.FindTemplate(name);
        } catch (const PathError& e) {
            context.Fail(fmt::format("the template name '{}' is refused: {}", name, e.what()));
        }
        if (!found) {
            context.Fail(fmt::format("the template '{}' resolves to nothing (no {}/{}.json)", name,
                                     ContentLibrary::kTemplates, name));
        }
        // _templates is the chain being built at this moment. If A places B and B places A, the
        // chain is A, B when A is met again, and the build stops instead of recursing without end.
        // Placing B twice side by side is fine, because the first has been popped by then.
        if (std::find(_templates.begin(), _templates.end(), name) != _templates.end()) {
            context.Fail(fmt::format("the template '{}' contains itself", name));
        }
        // Failures inside the template name its own file instead of the one that places it.
        LoadContext nested = context.Nested(found->file);
        _templates.push_back(name);
        // References already waiting belong to objects outside this template, which may not all
        // exist yet. Resolving from this count on leaves them for later.
        const size_t firstReference = nested.PendingReferences();
        SceneObject& made = Build(*found->root, parent, nested, true);
        // Not reached when Build throws, which does no harm: both users of a loader then destroy
        // what was made and drop the loader.
        _templates.pop_back();
        // A template's references point inside it, so they can be set now; they must be, before the placement's
        // overrides replace the fields (a replaced list would leave them writing into freed elements).
        nested.ResolveReferences(firstReference);
        return made;
    }

private:
    SceneObject& Create(std::string name, SceneObject* parent) {
        SceneObject& made = parent ? parent->CreateChild(std::move(name)) : _scene.CreateObject(std::move(name));
        // Every deeper object has a parent made by this loader, so equality with _topParent picks
        // out the topmost ones.
        if (parent == _topParent) _made.emplace_back(made);
        return made;
    }

    // Applies only the keys that are present, so a placement keeps the template's value for all
    // others. The order matters: "active" is set before components are added, components come
    // before overrides, which need something to change, and children come last.
    void Apply(const JSONObject& description, SceneObject& object, LoadContext& context) {
        if (JSONNodePtr tag = description.GetNode("tag")) {
            std::string text = ReadString(*tag, "tag", context);
            // An empty tag in the file means untagged, so it can also remove a tag that a template
            // gave.
            object.SetTag(text.empty() ? std::string(SceneObject::kUntagged) : std::move(text));
        }
        if (JSONNodePtr layer = description.GetNode("layer")) {
            auto scope = context.Field("layer");
            int value = 0;
            FieldTraits<int>::Load(*layer, value, context);
            // Checked before SetLayer is called: 31 is the last layer accepted, while 32 and -1
            // fail with the "layer" key in the message.
            if (value < 0 || value >= SceneObject::kLayerCount)
                context.Fail(fmt::format("{} is not a layer 0-31", value));
            object.SetLayer(value);
        }
        if (JSONNodePtr active = description.GetNode("active")) {
            object.SetActive(ReadValue(*active, "active", true, context));
        }
        Transform& transform = object.GetTransform();
        if (JSONNodePtr position = description.GetNode("position")) {
            // The current position is the starting value of the read; rotation and scale work the
            // same way.
            transform.SetLocalPosition(ReadValue(*position, "position", transform.LocalPosition(), context));
        }
        if (JSONNodePtr rotation = description.GetNode("rotation")) {
            transform.SetLocalRotation(ReadValue(*rotation, "rotation", transform.LocalRotation(), context));
        }
        if (JSONNodePtr scale = description.GetNode("scale")) {
            transform.SetLocalScale(ReadValue(*scale, "scale", transform.LocalScale(), context));
        }
        if (JSONNodePtr components = description.GetNode("components")) {
            // Expected has to throw as well, or the loop would go on to index something that is no
            // array. The index is passed along for the error label.
            if (!components->IsArray()) reflect_detail::Expected(*components, "\"components\" as an array", context);
            for (int i = 0; i < components->Count(); ++i) AddComponent((*components)[i], i, object, context);
        }
        if (JSONNodePtr overrides = description.GetNode("overrides")) {
            if (!overrides->IsArray()) reflect_detail::Expected(*overrides, "\"overrides\" as an array", context);
            for (int i = 0; i < overrides->Count(); ++i) OverrideComponent((*overrides)[i], i, object, context);
        }
        if (JSONNodePtr children = description.GetNode("children")) {
            if (!children->IsArray()) reflect_detail::Expected(*children, "\"children\" as an array", context);
            // Adds to the children the object already has, so a placement can extend a template's
            // children but not replace them. They share this context, and with it the resolver.
            for (int i = 0; i < children->Count(); ++i) Build((*children)[i], &object, context, false);
        }
    }

    void AddComponent(const JSONNode& description, int index, SceneObject& object, LoadContext& context) {
        LoadComponent(description, index, object, context, false);
    }

    // Changes fields of a component the object already has (one a template gave it): the first of that type.
    void OverrideComponent(const JSONNode& description, int index, SceneObject& object, LoadContext& context) {
        LoadComponent(description, index, object, context, true);
    }

    // Shared by "components" and "overrides", which differ only in where the component comes from:
    // added new, or found on the object. Fields that the entry does not mention keep the value the
    // component has.
    void LoadComponent(const JSONNode& description, int index, SceneObject& object, LoadContext& context,
                       bool existing) {
        // Until the type is read the entry is known by its position alone, "#2" or "override #0";
        // the second scope adds the type name once it is known to be valid.
        std::string label = existing ? fmt::format("override #{}", index) : fmt::format("#{}", index);
        auto indexScope = context.Component(label);
        const JSONObject& entry = ExpectObject(description, "a component", context);
        CheckKeys(entry, {"type", "enabled", "fields"}, "a component", context);
        JSONNodePtr typeNode = entry.GetNode("type");
        if (!typeNode) context.Fail("a component needs a \"type\"");
        const std::string typeName = ReadString(*typeNode, "type", context);
        const TypeInfo& type = FindType(typeName, TypeKind::Component, "component", context);
        auto typeScope = context.Component(typeName);
        Component* found = nullptr;
        if (existing) {
            for (size_t i = 0; i < object.ComponentCount() && !found; ++i) {
                if (type.Cast(object.ComponentAt(i))) found = &object.ComponentAt(i);
            }
            if (!found) context.Fail(fmt::format("the object has no {} to override", typeName));
        }
        Component& component = existing ? *found : type.AddTo(object);
        // Cast turns the component into the pointer to `type` that its field accessors expect.
        if (JSONNodePtr fields = entry.GetNode("fields")) type.LoadFields(type.Cast(component), *fields, context);
        if (JSONNodePtr enabled = entry.GetNode("enabled")) {
            auto scope = context.Field("enabled");
            bool value = true;
            FieldTraits<bool>::Load(*enabled, value, context);
            if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
                behaviour->SetEnabled(value);
            } else if (!value) {
                // Only a behaviour can be switched off. For other components "enabled": true is
                // accepted and changes nothing, while false fails rather than being ignored.
                context.Fail(fmt::format("{} is not a behaviour and cannot be disabled", typeName));
            }
        }
    }

    ContentLibrary& _library;
    Scene& _scene;
    SceneObject* _topParent;
    std::vector<Ref<SceneObject>> _made;
    std::vector<std::string> _templates;  // being built, innermost last
};

ContentLibrary::ContentLibrary(ContentFolder folder) : _folder(std::move(folder)) {}

// Makes the library on first use. The lock is held throughout, so two threads cannot each make
// one, and if Locate throws the slot stays empty and the next call tries again.
std::shared_ptr<ContentLibrary> ContentLibrary::Shared() {
    std::lock_guard lock(SharedMutex());
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_shared<ContentLibrary>(ContentFolder::Locate());
    return slot;
}

// Passing null empties the slot, and the next Shared call makes a new library. Whoever holds the
// old one keeps it.
void ContentLibrary::SetShared(std::shared_ptr<ContentLibrary> library) {
    std::lock_guard lock(SharedMutex());
    SharedSlot() = std::move(library);
}

// Returns the parsed file from the cache or reads it now. File and parse errors both become a
// ContentError naming the file. Failures are not kept, so the next call tries again, but a file
// once parsed is not read again when it changes on disk.
JSONNodePtr ContentLibrary::ReadJSON(const std::string& file) {
    {
        // Held for the lookup only, so that a slow read does not block other threads.
        std::lock_guard lock(_mutex);
        if (auto it = _files.find(file); it != _files.end()) return it->second;
    }
    std::string text;
    try {
        if (!_folder.Exists(file)) throw ContentError(file, "", "the file does not exist");
        text = _folder.ReadText(file);
    } catch (const FileError& e) {
        throw ContentError(file, "", e.what());
    }
    JSONNodePtr parsed;
    try {
        parsed = JSONNode::Parse(text);
    } catch (const JSONParseError& e) {
        throw ContentError(file, "", e.what());
    }
    std::lock_guard lock(_mutex);
    // Two threads may have parsed the same file at once; emplace keeps the first result and both
    // return that one.
    return _files.emplace(file, std::move(parsed)).first->second;
}

void ContentLibrary::AddBuildList(SceneManager& scenes) {
    const std::string listFile(kBuildList);
    JSONNodePtr list = ReadJSON(listFile);
    LoadContext context(listFile);
    const JSONObject& object = ExpectObject(*list, "the build list", context);
    CheckKeys(object, {"scenes"}, "the build list", context);
    JSONNodePtr files = object.GetNode("scenes");
    auto scope = context.Field("scenes");
    if (!files || !files->IsArray())
        reflect_detail::Expected(files ? *files : JSONNode::NoneNode(), "an array", context);
    for (int index = 0; index < files->Count(); ++index) {
        auto indexScope = context.Index(static_cast<size_t>(index));
        std::string file;
        FieldTraits<std::string>::Load((*files)[index], file, context);
        // The default scene name: "levels/Harbour.json" gives "Harbour", unless the file has a
        // "name" text of its own.
        std::string name = std::filesystem::path(file).stem().string();
        try {
            // Reads every listed scene up front for its name, which also leaves it parsed in the
            // cache. A broken scene is logged and still added under its file name, so the scenes
            // after it keep their build index.
            JSONNodePtr scene = ReadJSON(file);
            if (JSONNodePtr given = scene->GetNode("name"); given && given->IsString()) name = given->Value();
        } catch (const ContentError& e) {
            // Loading the scene reports it again, where it matters.
            Log::Errorf("{}", e.what());
        }
        // `keep` holds a shared library alive for as long as the build entry exists. For a library
        // not owned by a shared_ptr lock() gives null instead of throwing, and its owner must then
        // outlive the entry. `file` is copied because the loop's variable is gone by the time the
        // scene is built.
        scenes.AddToBuild(index, std::move(name),
                          [this, keep = weak_from_this().lock(), file](Scene& scene) { BuildScene(scene, file); });
    }
}

// Fills a scene from its file, or throws and leaves none of the objects made here. The file is
// read before anything is created, so an unreadable one changes nothing in the scene.
void ContentLibrary::BuildScene(Scene& scene, const std::string& file) {
    // Declared outside the try block, so the batch is still open while DestroyMade clears up after
    // a failure.
    CreationBatch batch(scene.Manager());
    JSONNodePtr document = ReadJSON(file);
    LoadContext context(file);
    context.SetContent(&_folder);
    context.SetResolver([&scene](std::string_view path) { return FindInScene(scene, path); });
    ObjectLoader loader(*this, scene, nullptr);
    try {
        const JSONObject& object = ExpectObject(*document, "a scene", context);
        CheckKeys(object, {"name", "objects"}, "a scene", context);
        if (JSONNodePtr objects = object.GetNode("objects")) {
            if (!objects->IsArray()) reflect_detail::Expected(*objects, "\"objects\" as an array", context);
            for (int i = 0; i < objects->Count(); ++i) loader.Build((*objects)[i], nullptr, context, false);
        }
        // Waits until every object exists, so a reference may point to an object further down the
        // file.
        context.ResolveReferences();
    } catch (...) {
        loader.DestroyMade();
        throw;
    }
}

// Places a template under `parent`, in the parent's scene, or as a root of the current manager's
// active scene when there is none. As with a scene, a failure takes away what was made and is
// thrown on.
SceneObject& ContentLibrary::Instantiate(std::string_view name, SceneObject* parent) {
    SceneManager& manager = parent ? parent->Manager() : SceneManager::Current();
    Scene& scene = parent ? parent->OwningScene() : manager.ActiveScene();
    CreationBatch batch(manager);
    LoadContext context;
    context.SetContent(&_folder);
    ObjectLoader loader(*this, scene, parent);
    try {
        SceneObject& made = loader.BuildTemplate(std::string(name), parent, context);
        context.ResolveReferences();
        return made;
    } catch (...) {
        loader.DestroyMade();
        throw;
    }
}

// Throws PathError for a name that ConfinePath refuses; BuildTemplate turns that into a content
// error and HasTemplate into false.
std::filesystem::path ContentLibrary::TemplatePath(std::string_view name) const {
    return ConfinePath(_folder.Root() / kTemplates, std::string(name) + ".json");
}

std::string ContentLibrary::TemplateFile(std::string_view name) const {
    // Checked against the templates folder, named as a path under the content folder for messages and the cache.
    std::filesystem::path confined = TemplatePath(name);
    // For "ui/Button" this gives kTemplates followed by "/ui/Button.json". The generic form has
    // forward slashes on every platform, so messages and cache keys look the same everywhere.
    return (std::filesystem::path(kTemplates) / confined.lexically_relative(_folder.Root() / kTemplates))
        .generic_string();
}

// Null means there is no such file. That answer is not remembered, so a template added later is
// found. A file that exists but does not parse throws from ReadJSON instead.
const ContentLibrary::Template* ContentLibrary::FindTemplate(std::string_view name) {
    const std::string key(name);
    if (auto it = _templates.find(key); it != _templates.end()) return &it->second;
    std::error_code ec;
    // With an error code, a file that cannot be examined counts as absent instead of throwing.
    if (!std::filesystem::is_regular_file(TemplatePath(name), ec)) return nullptr;
    const std::string file = TemplateFile(name);
    return &_templates.emplace(key, Template{file, ReadJSON(file)}).first->second;
}

// Tells only that the file is there, not that it parses or builds.
bool ContentLibrary::HasTemplate(std::string_view name) {
    try {
        if (_templates.count(std::string(name))) return true;
        std::error_code ec;
        return std::filesystem::is_regular_file(TemplatePath(name), ec);
    } catch (const PathError&) {
        return false;
    }
}

// Gives every caller of a path the same asset object, so a change made through one is seen by all.
// A missing file gives null, while a refused path or bad content throws ContentError.
std::shared_ptr<SettingsAsset> ContentLibrary::LoadAsset(std::string_view path) {
    const std::string key(path);
    {
        std::lock_guard lock(_mutex);
        if (auto it = _assets.find(key); it != _assets.end()) return it->second;
    }
    std::filesystem::path confined;
    try {
        confined = ConfinePath(_folder.Root() / kResources, key + ".json");
    } catch (const PathError& e) {
        throw ContentError(std::string(kResources) + "/" + key + ".json", "", e.what());
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(confined, ec)) return nullptr;
    const std::string file =
        (std::filesystem::path(kResources) / confined.lexically_relative(_folder.Root() / kResources)).generic_string();

    JSONNodePtr document = ReadJSON(file);
    LoadContext context(file);
    context.SetContent(&_folder);
    const JSONObject& object = ExpectObject(*document, "a settings asset", context);
    CheckKeys(object, {"type", "fields"}, "a settings asset", context);
    JSONNodePtr typeNode = object.GetNode("type");
    if (!typeNode) context.Fail("a settings asset needs a \"type\"");
    const std::string typeName = ReadString(*typeNode, "type", context);
    const TypeInfo& type = FindType(typeName, TypeKind::Asset, "settings asset", context);
    std::shared_ptr<SettingsAsset> asset = type.CreateAsset();
    // The asset is named after its file without folder or extension, so "audio/Mixer" is called
    // "Mixer".
    asset->SetAssetName(confined.stem().string());
    if (JSONNodePtr fields = object.GetNode("fields")) type.LoadFields(type.Cast(*asset), *fields, context);

    // Reached only when the fields loaded without a failure, so a half-filled asset never enters
    // the cache.
    std::lock_guard lock(_mutex);
    // Another thread may have made it meanwhile: everyone shares the first.
    return _assets.emplace(key, std::move(asset)).first->second;
}

// Reports both types by their short names, as in "the asset is a DoorSettings, not a
// LightSettings".
void ContentLibrary::ThrowWrongAssetType(std::string_view path, const std::type_info& wanted,
                                         const std::type_info& found) const {
    throw ContentError(fmt::format("{}/{}.json", kResources, path), "",
                       fmt::format("the asset is a {}, not a {}", ShortTypeName(DottedTypeName(found)),
                                   ShortTypeName(DottedTypeName(wanted))));
}

}  // namespace platform

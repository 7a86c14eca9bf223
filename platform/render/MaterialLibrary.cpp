/*
 * Turns JSON documents into shared materials and caches them by name. Load looks in the cache
 * first, then reads and parses the file, has FromJSON build the material and stores it; a standard
 * exception thrown on that path ends as a log line and a null result. FromJSON itself lets its
 * exceptions through to a direct caller. The current library is a non-owning pointer that the
 * destructor clears if it points at the dying library.
 */
#include "platform/render/MaterialLibrary.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/json/JSON.h"
#include "platform/log/Log.h"

namespace platform {

namespace JSON = Orvane::Libs::JSON;

namespace {

MaterialLibrary* g_current = nullptr;

// The members of one section ("floats", ...), each checked to be numbers in the count the section needs.
template <class F>
void ReadSection(const JSON::JSONNode& root, std::string_view section, int minCount, int maxCount, F&& store) {
    const JSON::JSONNode& node = root[section];
    // A section that is left out is fine; one that is present but of another type is an error.
    if (node.IsNone()) return;
    if (!node.IsObject()) throw std::invalid_argument(fmt::format("\"{}\" must be an object", section));
    for (const auto& [name, value] : node.AsObject()->Members()) {
        // A value that is neither a number nor an array leaves this empty, so the count check
        // below refuses it.
        std::vector<float> numbers;
        if (value->IsNumber()) {
            numbers.push_back(value->AsFloat());
        } else if (value->IsArray()) {
            for (int i = 0; i < value->Count(); ++i) {
                if (!(*value)[i].IsNumber())
                    throw std::invalid_argument(fmt::format("{}.{}[{}] must be a number", section, name, i));
                numbers.push_back((*value)[i].AsFloat());
            }
        }
        // With a minimum of 1 a bare number and a one-element array both pass, so 1.5 and [1.5]
        // mean the same float. A colour needs 3 or 4, so [1, 0] is refused.
        if (static_cast<int>(numbers.size()) < minCount || static_cast<int>(numbers.size()) > maxCount ||
            (minCount > 1 && !value->IsArray()))
            throw std::invalid_argument(
                fmt::format("{}.{} must hold {} to {} numbers", section, name, minCount, maxCount));
        store(name, numbers);
    }
}

}  // namespace

MaterialLibrary::MaterialLibrary(const ContentFolder& content) : _folder(content.Root() / "materials") {}

MaterialLibrary::~MaterialLibrary() {
    if (g_current == this) g_current = nullptr;
}

MaterialLibrary& MaterialLibrary::Current() {
    if (g_current) return *g_current;
    static MaterialLibrary processWide(ContentFolder::Locate());
    return processWide;
}

void MaterialLibrary::SetCurrent(MaterialLibrary* library) {
    g_current = library;
}

// Members other than the shader and the three sections are ignored. A fault in a later section
// throws away the whole material, so callers never see one half filled.
std::shared_ptr<Material> MaterialLibrary::FromJSON(std::string name, const JSON::JSONNode& root) {
    if (!root.IsObject()) throw std::invalid_argument("the document must be an object");
    std::string shader = "Standard";
    if (root.Has("shader")) {
        if (!root["shader"].IsString()) throw std::invalid_argument("\"shader\" must be a name");
        shader = root["shader"].AsString();
    }
    auto material = std::make_shared<Material>(shader, std::move(name));
    ReadSection(root, "floats", 1, 1,
                [&](const std::string& key, const std::vector<float>& n) { material->SetFloat(key, n[0]); });
    ReadSection(root, "colors", 3, 4, [&](const std::string& key, const std::vector<float>& n) {
        // Alpha defaults to opaque: [1, 0, 0] becomes (1, 0, 0, 1).
        material->SetColor(key, {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f});
    });
    ReadSection(root, "vectors", 4, 4, [&](const std::string& key, const std::vector<float>& n) {
        material->SetVector(key, {n[0], n[1], n[2], n[3]});
    });
    return material;
}

std::shared_ptr<Material> MaterialLibrary::Load(std::string_view name) {
    if (auto found = _materials.find(name); found != _materials.end()) return found->second;
    std::string key(name);
    try {
        if (key.empty()) throw std::invalid_argument("no name");
        JSON::JSONNodePtr root = JSON::JSONNode::Parse(_folder.ReadText(key + ".json"));
        auto material = FromJSON(key, *root);
        // Stored only once parsing has succeeded, so a failed name is read again on the next call.
        _materials.emplace(key, material);
        return material;
    } catch (const std::exception& e) {
        Log::Errorf("material '{}': {}", key, e.what());
        return nullptr;
    }
}

void MaterialLibrary::Register(std::shared_ptr<Material> material) {
    // The move only takes effect inside the assignment, after the name has been read for the key.
    // Renaming the material later does not change the key, and holders of a replaced material keep
    // the old one.
    if (material) _materials[material->Name()] = std::move(material);
}

}  // namespace platform

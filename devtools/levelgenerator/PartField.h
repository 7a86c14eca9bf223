/*
 * Lets a shared pointer to a chooser, picker or spawner be a reflected field. Loading resolves the
 * path through the shared content library and stores it on the part, and saving writes that stored
 * path back, so the two directions depend on each other.
 */
#pragma once
// How scene files name a generator part: the path of its configuration asset under content/resources
// ("LevelGenerator/DeckPicker"), loaded once and shared by every scene that names it.

#include <fmt/format.h>

#include <memory>
#include <string>

#include "devtools/levelgenerator/PatternParts.h"
#include "platform/content/ContentLibrary.h"
#include "platform/reflect/FieldTraits.h"

namespace Orvane::Services::GameTools::LevelGenerator {

template <class Part>
struct PartFieldTraits {
    static std::string TypeName() { return "settings asset"; }
    // Writes only the path, not the part's settings; an unset part becomes null.
    static Orvane::Libs::JSON::JSONNodePtr Save(const std::shared_ptr<Part>& value) {
        if (!value) return platform::reflect_detail::NullNode();
        return Orvane::Libs::JSON::JSONNode::FromObject(value->AssetPath());
    }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, std::shared_ptr<Part>& value,
                     platform::LoadContext& context) {
        // Null or an absent value leaves the part unset, which LevelGeneratorBehaviour::Init
        // accepts by passing over it.
        if (node.IsNull() || node.IsNone()) {
            value = nullptr;
            return;
        }
        if (!node.IsString()) platform::reflect_detail::Expected(node, "the path of a settings asset or null", context);
        // Loaded into a local first, so `value` is replaced only after the asset has been found.
        std::shared_ptr<Part> loaded;
        try {
            loaded = platform::ContentLibrary::Shared()->Load<Part>(node.Value());
        } catch (const platform::ContentError& e) {
            // The asset's own fault, with its file and place.
            context.Fail(e.what());
        }
        if (!loaded) context.Fail(fmt::format("there is no settings asset '{}'", node.Value()));
        // Save depends on this: without it the part would be written back with whatever path it
        // held before.
        loaded->SetAssetPath(node.Value());
        value = std::move(loaded);
    }
};

}  // namespace Orvane::Services::GameTools::LevelGenerator

// These specialisations must be visible before the field traits of these pointer types are first
// used, so a header declaring such fields includes this one.
template <>
struct platform::FieldTraits<std::shared_ptr<Orvane::Services::GameTools::LevelGenerator::PatternChooser>>
    : Orvane::Services::GameTools::LevelGenerator::PartFieldTraits<
          Orvane::Services::GameTools::LevelGenerator::PatternChooser> {};
template <>
struct platform::FieldTraits<std::shared_ptr<Orvane::Services::GameTools::LevelGenerator::PatternPicker>>
    : Orvane::Services::GameTools::LevelGenerator::PartFieldTraits<
          Orvane::Services::GameTools::LevelGenerator::PatternPicker> {};
template <>
struct platform::FieldTraits<std::shared_ptr<Orvane::Services::GameTools::LevelGenerator::PatternSpawner>>
    : Orvane::Services::GameTools::LevelGenerator::PartFieldTraits<
          Orvane::Services::GameTools::LevelGenerator::PatternSpawner> {};

#pragma once
// The field kind of a settings asset that scene files name by its resource path (content/resources/<path>.json, such
// as "Popups/PopupColorPalette"), or null for none: reading loads it through Resources (shared with every other
// load of that path) and fails, naming it, when there is none; a file of another asset type is refused by the
// loader. It is written back by the asset's name (the path's last part). A type that lists such a field
// specialises the traits for it:
//
//   template <>
//   struct platform::FieldTraits<std::shared_ptr<MyPalette>> : SettingsAssetFieldTraits<MyPalette> {};

#include <memory>
#include <string>

#include "platform/content/Resources.h"
#include "platform/render/AssetFieldTraits.h"

template <class T>
struct SettingsAssetNaming {
    static constexpr const char* kTypeName = "settings asset";
    static std::string NameOf(const T& asset) { return asset.AssetName(); }
    static std::shared_ptr<T> Load(const std::string& path) { return platform::Resources::Load<T>(path); }
};

template <class T>
struct SettingsAssetFieldTraits : platform::AssetFieldTraits<std::shared_ptr<T>, SettingsAssetNaming<T>> {};

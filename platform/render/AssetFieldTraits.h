#pragma once
// The field kind of a shared asset named in content files (sprites, materials, clips, controllers): files write its
// name, or null for none; reading loads it through its library and fails, naming it, when there is none. An asset
// kind provides a small naming policy:
//
//   struct SpriteNaming {
//       static constexpr const char* kTypeName = "sprite";
//       static std::string NameOf(const Sprite& sprite);
//       static std::shared_ptr<Sprite> Load(const std::string& name);   // null when there is none
//   };
//   template <> struct FieldTraits<std::shared_ptr<Sprite>> : AssetFieldTraits<std::shared_ptr<Sprite>, SpriteNaming>
//   {};

#include <string>

#include <fmt/format.h>

#include "platform/reflect/FieldTraits.h"

namespace platform {

template <class Pointer, class Naming>
struct AssetFieldTraits {
    static constexpr FieldKind Kind = FieldKind::Other;
    static std::string TypeName() { return Naming::kTypeName; }
    static const ValueShape& Shape() { return reflect_detail::NullableStringShape(); }
    static Orvane::Libs::JSON::JSONNodePtr Save(const Pointer& value) {
        if (!value) return reflect_detail::NullNode();
        return Orvane::Libs::JSON::JSONNode::FromObject(Naming::NameOf(*value));
    }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, Pointer& value, LoadContext& context) {
        if (node.IsNull() || node.IsNone() || (node.IsString() && node.Value().empty())) {
            value = nullptr;
            return;
        }
        if (!node.IsString())
            reflect_detail::Expected(node, fmt::format("the name of the {} or null", Naming::kTypeName), context);
        Pointer loaded = Naming::Load(node.Value());
        if (!loaded) context.Fail(fmt::format("there is no {} '{}'", Naming::kTypeName, node.Value()));
        value = std::move(loaded);
    }
};

}  // namespace platform

#pragma once
// How content files write the animator's values: the update mode by name, a controller by its library name.
// Include it where a type lists a field of these kinds.

#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/render/AssetFieldTraits.h"

namespace platform {

template <>
struct EnumNames<AnimatorUpdateMode> {
    static constexpr EnumEntry<AnimatorUpdateMode> Entries[] = {{AnimatorUpdateMode::Normal, "Normal"},
                                                                {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}};
};

struct AnimatorControllerNaming {
    static constexpr const char* kTypeName = "animator controller";
    static std::string NameOf(const RuntimeAnimatorController& controller) { return controller.Name(); }
    static std::shared_ptr<const RuntimeAnimatorController> Load(const std::string& name) {
        return AnimatorControllerLibrary::Current().Load(name);
    }
};

template <>
struct FieldTraits<std::shared_ptr<const RuntimeAnimatorController>>
    : AssetFieldTraits<std::shared_ptr<const RuntimeAnimatorController>, AnimatorControllerNaming> {};

}  // namespace platform

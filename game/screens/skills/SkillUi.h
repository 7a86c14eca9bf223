#pragma once
// Small helpers of the skill popups: parts found by path under a panel's object, and texts and objects set when
// present (every part of these popups is scene data and may be left out).

#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace skillui {

template <class T>
platform::Ref<T> Part(platform::SceneObject& root, std::string_view path) {
    platform::SceneObject* found = root.FindChild(path, true);
    return platform::Ref<T>(found ? found->GetComponent<T>() : nullptr);
}

inline platform::Ref<platform::SceneObject> Child(platform::SceneObject& root, std::string_view path) {
    return platform::Ref<platform::SceneObject>(root.FindChild(path, true));
}

inline void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (platform::Text* shown = text.Get()) shown->SetText(std::move(value));
}

inline void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
    if (platform::SceneObject* shown = object.Get()) shown->SetActive(active);
}

// Shows or hides a button's object.
inline void SetShown(const platform::Ref<platform::Button>& button, bool shown) {
    if (platform::Button* held = button.Get()) held->Object().SetActive(shown);
}

}  // namespace skillui

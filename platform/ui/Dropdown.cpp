/*
 * Keeps a chosen index within the options and shows the options as child objects while the list is
 * open. After creation, changes of the value pass through Set, which clamps, updates the caption
 * and then tells the listeners if asked to. The list is built from the options on each opening and
 * destroyed by Hide; a live _list reference is what counts as open.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/DropdownItem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

std::string Dropdown::ItemName(int index) {
    return "Item " + std::to_string(index);
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    // Clamps against the new options: with value 4 and two options left it becomes 1, and the
    // listeners are told.
    Set(_value, true);
    // Needed even when the index stays the same, as the text at that index may be another one now.
    RefreshShownValue();
    if (IsExpanded()) {
        Hide();
        Show();
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    std::vector<OptionData> options = _options;
    for (const std::string& text : texts) options.push_back({text});
    SetOptions(std::move(options));
}

std::string Dropdown::ValueText() const {
    return _options.empty() ? std::string() : _options[static_cast<size_t>(_value)].text;
}

void Dropdown::SetCaptionText(Text* text) {
    _captionText = text;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = _captionText.Get()) caption->SetText(ValueText());
}

int Dropdown::Clamped(int value) const {
    if (_options.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::Set(int value, bool notify) {
    value = Clamped(value);
    if (value == _value) return;
    _value = value;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(Name(), _value);
}

bool Dropdown::Show() {
    if (IsExpanded()) return true;
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    SceneObject& list = Object().CreateChild(kListName);
    list.AddComponent<RectTransform>();
    for (size_t i = 0; i < _options.size(); ++i) {
        const int index = static_cast<int>(i);
        SceneObject& item = list.CreateChild(ItemName(index));
        item.AddComponent<RectTransform>();
        item.AddComponent<Text>().SetText(_options[i].text);
        item.AddComponent<DropdownItem>().SetOption(*this, index);
    }
    _list = &list;
    return true;
}

void Dropdown::Hide() {
    SceneObject* list = _list.Get();
    // Cleared before the destruction, so IsExpanded is false at once and a Show right after, as in
    // SetOptions, builds a new list instead of returning early.
    _list = nullptr;
    if (list) list->Destroy();
}

void Dropdown::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnCreate() {
    // Assigned directly rather than through Set, so no listener runs for a value that is merely
    // brought into range.
    _value = Clamped(_value);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OptionData::Reflect(TypeBuilder<OptionData>& type) {
    type.Field("text", &OptionData::text);
}

void Dropdown::Reflect(TypeBuilder<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::_options)
        .Field("value", &Dropdown::_value)
        .Field("captionText", &Dropdown::_captionText);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::Dropdown);
SKYDASH_REGISTER_STRUCT(platform::Dropdown::OptionData);

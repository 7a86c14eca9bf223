/*
 * Holds typed text and sends changes through Set, which cuts them to the limit, stores them,
 * updates the text component and then notifies. Focus gates typing: a click turns it on, and
 * submitting or disabling turns it off and reports the final text. Loading writes the fields
 * directly, so OnCreate applies the limit and shows the text without any signal.
 */
#include "platform/ui/InputField.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// Length of the UTF-8 sequence that starts at text[at]; 1 for a stray or truncated byte.
size_t SequenceLength(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
    }
    // A three-byte lead with only two bytes left counts as one, so the walk still moves on.
    if (at + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

}  // namespace

size_t InputField::CountCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += SequenceLength(text, at)) ++count;
    return count;
}

std::string_view InputField::FirstCharacters(std::string_view text, size_t count) {
    size_t at = 0;
    // With count 2, a one-byte letter and then a three-byte character end at byte 4; the result is
    // a view into the caller's text.
    for (size_t taken = 0; taken < count && at < text.size(); ++taken) at += SequenceLength(text, at);
    return text.substr(0, at);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    Set(_text, true);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    if (text) text->SetText(_text);
}

void InputField::Set(std::string_view text, bool notify) {
    if (_characterLimit > 0) text = FirstCharacters(text, static_cast<size_t>(_characterLimit));
    // Compared after the cut, so typing into a full field runs no signal.
    if (text == _text) return;
    // The copy is made first because SetCharacterLimit passes a view of _text itself.
    _text = std::string(text);
    if (Text* shown = _textComponent.Get()) shown->SetText(_text);
    if (notify) onValueChanged.Invoke(Name(), _text);
}

void InputField::ActivateInputField() {
    if (IsActiveAndEnabled() && IsInteractable()) _focused = true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the signal, so a listener that ends the edit again returns at the check
    // above.
    _focused = false;
    onEndEdit.Invoke(Name(), _text);
}

bool InputField::Type(std::string_view typed) {
    if (!_focused || !IsActiveAndEnabled() || !IsInteractable()) return false;
    Set(_text + std::string(typed), true);
    return true;
}

void InputField::OnCreate() {
    if (_characterLimit > 0) _text = std::string(FirstCharacters(_text, static_cast<size_t>(_characterLimit)));
    if (Text* shown = _textComponent.Get()) shown->SetText(_text);
}

void InputField::OnPointerClick(const PointerEventData& /*data*/) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Reflect(TypeBuilder<InputField>& type) {
    type.Base<Selectable>()
        .Field("characterLimit", &InputField::_characterLimit)
        .Field("text", &InputField::_text)
        .Field("textComponent", &InputField::_textComponent);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::InputField);

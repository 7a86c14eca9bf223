#pragma once
// A field the player types text into, kept as state. A click focuses it; typing appends while it is focused;
// submitting or losing focus ends the edit (onEndEdit with the text). The character limit counts characters (UTF-8
// code points, not bytes) and applies to every way the text is set; 0 means no limit. onValueChanged runs when the
// text really changes. The text component, when set, shows the text.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace platform {

template <class T>
class TypeBuilder;
class Text;

class InputField : public Selectable, public PointerClickHandler {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<InputField>& type);
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    int CharacterLimit() const { return _characterLimit; }
    // Negative counts as 0; a shorter limit cuts the current text.
    void SetCharacterLimit(int limit);

    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    // Ends the edit when focused: onEndEdit runs with the text.
    void DeactivateInputField();
    // Appends what the player typed while the field is focused and takes input; false otherwise. Characters past
    // the limit are dropped.
    bool Type(std::string_view typed);
    // The player pressed enter.
    void Submit() { DeactivateInputField(); }

    void OnPointerClick(const PointerEventData& data) override;

    // Code points in valid UTF-8 (each stray byte counts as one).
    static size_t CountCharacters(std::string_view text);
    // The text cut after `count` characters, never inside a character.
    static std::string_view FirstCharacters(std::string_view text, size_t count);

protected:
    // A file's fields go in as written; the limit applies, and the text component shows the text, once they are all
    // there.
    void OnCreate() override;
    void OnDisable() override;

private:
    void Set(std::string_view text, bool notify);

    std::string _text;
    int _characterLimit = 0;
    bool _focused = false;
    Ref<Text> _textComponent;
};

}  // namespace platform

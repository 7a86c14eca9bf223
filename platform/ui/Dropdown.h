#pragma once
// A selectable that picks one of its options, kept as state. A click opens the list: a child object "Dropdown List"
// holding one item per option, "Item 0", "Item 1", ..., each showing its option's text and clickable through the
// event system like any widget (so input scripts reach an option by its path). Clicking an item chooses it and
// closes the list; clicking the dropdown again, or disabling it, closes it too. onValueChanged runs only when the
// value really changes. The value is an option's index, kept within the options (0 without any); the caption text,
// when set, shows the chosen option's text.

#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace platform {

template <class T>
class TypeBuilder;
class SceneObject;
class Text;

class Dropdown : public Selectable, public PointerClickHandler {
public:
    struct OptionData {
        static void Reflect(TypeBuilder<OptionData>& type);
        std::string text;
    };

    static constexpr const char* kListName = "Dropdown List";
    // "Item " + the option's index.
    static std::string ItemName(int index);

    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<Dropdown>& type);

    Signal<int> onValueChanged;

    const std::vector<OptionData>& Options() const { return _options; }
    // The value is kept within the new options, and an open list shows them.
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions() { SetOptions({}); }

    int Value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // The chosen option's text; "" without options.
    std::string ValueText() const;

    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* text);
    void RefreshShownValue();

    bool IsExpanded() const { return _list.Get() != nullptr; }
    // Opens the list while the dropdown takes input; false otherwise.
    bool Show();
    void Hide();

    void OnPointerClick(const PointerEventData& data) override;

protected:
    // A file's value is kept within its options, and the caption shows it, once every field is in.
    void OnCreate() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    int Clamped(int value) const;

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<SceneObject> _list;
};

}  // namespace platform

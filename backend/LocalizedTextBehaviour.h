#pragma once
// Shows the translation of its key in the UI text or, without one, the 3D text of its object, in the asked case and
// with one placeholder value in place of the literal "{0}". It shows its untranslated content until the translation
// dictionary exists, and updates when started or when its placeholder value changes.

#include <string>
#include <type_traits>

#include "platform/reflect/EnumNames.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
class Text;
class TextMesh;
}  // namespace platform

namespace Orvane::Services::DevTools::Language {

enum class TEXTCASE_TYPE { ORIGINAL_CASE = 0, UPPER_CASE = 1, LOWER_CASE = 2 };

class LocalizedTextBehaviour : public platform::Behaviour {
public:
    static constexpr const char* kNoText = "LocalizedText need a Text or TextMesh component !";

    static void Reflect(platform::TypeBuilder<LocalizedTextBehaviour>& type);

    const std::string& EndedValue() const { return _endedValue; }
    void SetEndedValue(std::string value);
    // The value's text becomes the placeholder value.
    template <class T>
    void SetValue(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string>) {
            SetEndedValue(std::string(value));
        } else {
            SetEndedValue(std::to_string(value));
        }
    }
    void UpdateText();
    // The translation with the placeholder filled and the case applied.
    static std::string Format(const std::string& translation, bool usesEndedValue, const std::string& endedValue,
                              TEXTCASE_TYPE caseType);

    std::string LocalizedKey;
    TEXTCASE_TYPE CaseType = TEXTCASE_TYPE::ORIGINAL_CASE;
    bool UsesEndedValue = false;
    std::string DefaultValue;
    std::string TextMeshSortingLayer;
    bool isText = true;

protected:
    // Throws kNoText when the object has neither text.
    void OnStart() override;

private:
    std::string _endedValue;
    platform::Text* text = nullptr;
    platform::TextMesh* textMesh = nullptr;
};

}  // namespace Orvane::Services::DevTools::Language

template <>
struct platform::EnumNames<Orvane::Services::DevTools::Language::TEXTCASE_TYPE> {
    using E = Orvane::Services::DevTools::Language::TEXTCASE_TYPE;
    static constexpr platform::EnumEntry<E> Entries[] = {
        {E::ORIGINAL_CASE, "ORIGINAL_CASE"}, {E::UPPER_CASE, "UPPER_CASE"}, {E::LOWER_CASE, "LOWER_CASE"}};
};

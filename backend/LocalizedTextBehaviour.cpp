/*
 * Puts a translated text on the object's text component. OnStart finds the component, and from
 * then on UpdateText runs the same path each time: look the key up for the device's language, let
 * Format fill the placeholder and change the case, and hand the result to whichever component was
 * found. Format and the case change keep no state, so they can be used without a component.
 */
#include "backend/LocalizedTextBehaviour.h"

#include <stdexcept>

#include "backend/LanguageConverter.h"
#include "backend/LocalizedTranslate.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Services::DevTools::Language::LocalizedTextBehaviour);

namespace Orvane::Services::DevTools::Language {

namespace {

// Latin letters with their accented forms (the translated languages written in Latin script); other scripts keep
// their case.
std::string ChangeCase(const std::string& text, bool upper) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // ASCII cases lie 32 apart: "a" is 97 and "A" is 65.
            out += static_cast<char>(upper ? (c >= 'a' && c <= 'z' ? c - 32 : c) : (c >= 'A' && c <= 'Z' ? c + 32 : c));
            continue;
        }
        // U+00C0..U+00FE are 0xC3 0x80..0xBE; lower case is upper case + 0x20, except U+00D7 and U+00F7.
        if (c == 0xC3 && i + 1 < text.size()) {
            // For example "é" is 0xC3 0xA9 and becomes 0xC3 0x89, "É". The bounds leave out "ß"
            // (0x9F) and "ÿ" (0xBF), which have no partner at that distance.
            unsigned char next = static_cast<unsigned char>(text[i + 1]);
            if (upper && next >= 0xA0 && next <= 0xBE && next != 0xB7) next -= 0x20;
            if (!upper && next >= 0x80 && next <= 0x9E && next != 0x97) next += 0x20;
            out += static_cast<char>(c);
            out += static_cast<char>(next);
            // The second byte is already written, so the loop must step over it.
            ++i;
            continue;
        }
        // Other bytes are copied one by one, which keeps longer UTF-8 sequences whole.
        out += static_cast<char>(c);
    }
    return out;
}

}  // namespace

void LocalizedTextBehaviour::Reflect(platform::TypeBuilder<LocalizedTextBehaviour>& type) {
    type.Field("LocalizedKey", &LocalizedTextBehaviour::LocalizedKey)
        .Field("CaseType", &LocalizedTextBehaviour::CaseType)
        .Field("UsesEndedValue", &LocalizedTextBehaviour::UsesEndedValue)
        .Field("DefaultValue", &LocalizedTextBehaviour::DefaultValue)
        .Field("TextMeshSortingLayer", &LocalizedTextBehaviour::TextMeshSortingLayer);
}

void LocalizedTextBehaviour::OnStart() {
    text = GetComponent<platform::Text>();
    if (!text) {
        textMesh = GetComponent<platform::TextMesh>();
        if (!textMesh) throw std::runtime_error(kNoText);
        isText = false;
        if (!TextMeshSortingLayer.empty()) {
            if (auto* renderer = GetComponent<platform::MeshRenderer>()) {
                renderer->SetSortingLayerName(TextMeshSortingLayer);
            }
        }
    }
    // This replaces a value set before the start, so SetEndedValue has a lasting effect only
    // afterwards.
    _endedValue = DefaultValue;
    UpdateText();
}

void LocalizedTextBehaviour::SetEndedValue(std::string value) {
    _endedValue = std::move(value);
    UpdateText();
}

void LocalizedTextBehaviour::UpdateText() {
    // GetLocalized throws without a dictionary, so that is tested first. Before OnStart both
    // pointers are null and there is nothing to write to.
    if (!LocalizedTranslate::IsInitialized() || (!text && !textMesh)) return;
    const std::string translation =
        LocalizedTranslate::GetLocalized(LocalizedKey, LanguageConverter::GetSystemLanguageFormated());
    std::string shown = Format(translation, UsesEndedValue, _endedValue, CaseType);
    if (isText && text) {
        text->SetText(std::move(shown));
    } else if (textMesh) {
        textMesh->SetText(std::move(shown));
    }
}

std::string LocalizedTextBehaviour::Format(const std::string& translation, bool usesEndedValue,
                                           const std::string& endedValue, TEXTCASE_TYPE caseType) {
    std::string shown = translation;
    // Only the literal placeholder: a translation may hold other braces, which are shown as they are.
    if (usesEndedValue) {
        static constexpr std::string_view kPlaceholder = "{0}";
        // The search resumes behind the inserted value, so a value that itself holds "{0}" is not
        // expanded again without end. With "3", "{0}/{0}" becomes "3/{0}" and then "3/3".
        for (size_t at = shown.find(kPlaceholder); at != std::string::npos;
             at = shown.find(kPlaceholder, at + endedValue.size())) {
            shown.replace(at, kPlaceholder.size(), endedValue);
        }
    }
    // The case is applied after the filling and so changes the inserted value too: "Hi {0}" with
    // "Bob" in upper case gives "HI BOB".
    if (caseType == TEXTCASE_TYPE::UPPER_CASE) return ChangeCase(shown, true);
    if (caseType == TEXTCASE_TYPE::LOWER_CASE) return ChangeCase(shown, false);
    return shown;
}

}  // namespace Orvane::Services::DevTools::Language

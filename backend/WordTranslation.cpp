/*
 * Maps language codes to the texts of one word and looks a text up with English as the fallback;
 * data only comes in from JSON, since writing back throws.
 */
#include "backend/WordTranslation.h"

namespace Orvane::Services::DevTools::Language {

using Libs::JSON::NotImplementedException;

void WordTranslation::Init(const Libs::JSON::JSONObjectPtr& json) {
    if (!json) return;
    // Adds to the entries already held, replacing the text of a code that is there already.
    for (const std::string& code : json->Keys()) translations.insert_or_assign(code, json->GetNode(code)->Value());
}

Libs::JSON::JSONObjectPtr WordTranslation::ToJSON() const {
    throw NotImplementedException("WordTranslation::ToJSON");
}

std::string WordTranslation::GetPageIndex(const std::string&) const {
    throw NotImplementedException("WordTranslation::GetPageIndex");
}

std::string WordTranslation::ToString() const {
    std::string text;
    for (const auto& [code, translation] : translations) text += "{" + code + ", " + translation + "} ";
    return text;
}

std::optional<std::string> WordTranslation::TryGetTranslation(const std::string& language) const {
    // Codes must match exactly, and an empty text that is found is returned without trying "en".
    // With only "en" -> "Play" stored, asking for "fr" gives "Play".
    if (auto found = translations.find(language); found != translations.end()) return found->second;
    if (auto english = translations.find("en"); english != translations.end()) return english->second;
    return std::nullopt;
}

}  // namespace Orvane::Services::DevTools::Language

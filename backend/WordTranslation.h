#pragma once
// One translated word: its text by two-letter language code, as the translation file gives it.

#include <optional>
#include <string>

#include "core/json/JSONBasedClass.h"
#include "platform/collections/OrderedMap.h"

namespace Orvane::Services::DevTools::Language {

class WordTranslation : public Libs::JSON::JSONBasedClass {
public:
    using JSONBasedClass::Init;
    // Every member is code -> text.
    void Init(const Libs::JSON::JSONObjectPtr& json) override;
    // Not written back: throws NotImplementedException.
    Libs::JSON::JSONObjectPtr ToJSON() const override;
    std::string GetPageIndex(const std::string& pageIndexKey = "") const override;
    // "{" + code + ", " + text + "} " for each entry, in file order.
    std::string ToString() const override;
    std::string Value() const override { return ToString(); }

    // The text in that language, else in "en"; nothing when the word has neither.
    std::optional<std::string> TryGetTranslation(const std::string& language) const;

    platform::OrderedMap<std::string, std::string> translations;
};

}  // namespace Orvane::Services::DevTools::Language

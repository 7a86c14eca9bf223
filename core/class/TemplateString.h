#pragma once
// Fills text templates: every placeholder "{{" key "}}" (or the text a predicate makes from the key) is replaced by
// the key's value. The build tooling fills its build files with it, and values there are URLs, keys and passwords,
// so both the placeholder and the value are taken literally: no character of either has a special meaning.

#include <functional>
#include <optional>
#include <string>

#include "platform/collections/OrderedMap.h"

namespace Zorbel::Tools::Class {

class TemplateString {
public:
    // Key to value; an absent value counts as empty. Applied in the map's order.
    using Replacements = platform::OrderedMap<std::string, std::optional<std::string>>;
    using Placeholder = std::function<std::string(const std::string& key)>;

    // Logs "replacement string " + placeholder for every key in order, then replaces every placeholder in one pass
    // (left to right, not overlapping, the earlier key where two start at one place) by its value verbatim: text
    // put in is never searched again, so a value holding "{{OTHER}}" stays as it is. An empty placeholder matches
    // nothing.
    static std::string replace(const std::string& input, const Replacements& replacement,
                               const Placeholder& templatePredica = {});
    // "{{" + key + "}}".
    static std::string DefaultPlaceholder(const std::string& key) { return "{{" + key + "}}"; }
};

}  // namespace Zorbel::Tools::Class

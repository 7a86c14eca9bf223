#include "core/class/TemplateString.h"

#include <vector>

#include "platform/log/Log.h"

namespace Zorbel::Tools::Class {

std::string TemplateString::replace(const std::string& input, const Replacements& replacement,
                                    const Placeholder& templatePredica) {
    struct Key {
        std::string placeholder;
        const std::string* value;
        size_t next;  // where it next occurs at or after the scan position
    };
    static const std::string kEmpty;
    std::vector<Key> keys;
    for (const auto& [key, value] : replacement) {
        std::string placeholder = templatePredica ? templatePredica(key) : DefaultPlaceholder(key);
        platform::Log::Info("replacement string " + placeholder);
        if (placeholder.empty()) continue;
        const size_t next = input.find(placeholder);
        keys.push_back({std::move(placeholder), value ? &*value : &kEmpty, next});
    }
    // One pass over the input: at each step the placeholder that occurs first (the earlier key on a tie) is put in,
    // and scanning goes on after it, so a value is never searched for other placeholders.
    std::string text;
    text.reserve(input.size());
    size_t from = 0;
    while (true) {
        Key* first = nullptr;
        for (Key& key : keys) {
            if (key.next != std::string::npos && key.next < from) key.next = input.find(key.placeholder, from);
            if (key.next != std::string::npos && (!first || key.next < first->next)) first = &key;
        }
        if (!first) break;
        text.append(input, from, first->next - from);
        text.append(*first->value);
        from = first->next + first->placeholder.size();
    }
    text.append(input, from, std::string::npos);
    return text;
}

}  // namespace Zorbel::Tools::Class

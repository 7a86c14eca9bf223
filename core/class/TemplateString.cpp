#include "core/class/TemplateString.h"

#include "platform/log/Log.h"

namespace Zorbel::Tools::Class {

std::string TemplateString::replace(const std::string& input, const Replacements& replacement,
                                    const Placeholder& templatePredica) {
    std::string text = input;
    for (const auto& [key, value] : replacement) {
        const std::string placeholder = templatePredica ? templatePredica(key) : DefaultPlaceholder(key);
        platform::Log::Info("replacement string " + placeholder);
        if (placeholder.empty()) continue;
        const std::string& with = value ? *value : std::string();
        std::string result;
        result.reserve(text.size());
        size_t from = 0;
        for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, from)) {
            result.append(text, from, at - from);
            result.append(with);
            from = at + placeholder.size();
        }
        result.append(text, from, std::string::npos);
        text = std::move(result);
    }
    return text;
}

}  // namespace Zorbel::Tools::Class

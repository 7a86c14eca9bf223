/*
 * Builds settings that read and write a command's own member through text. The factories here
 * store a getter and a setter that hold a reference to the target, so the target must outlive the
 * variable and stay at its address. A setter answers yes or no and leaves the target alone on a
 * no; SetFromText turns that no into a message that fits the kind.
 */
#include "platform/console/ConsoleVariable.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>

namespace platform {

ConsoleVariable ConsoleVariable::Bool(std::string name, bool& target) {
    ConsoleVariable variable(std::move(name), Kind::Bool);
    variable._get = [&target] { return std::string(target ? "true" : "false"); };
    variable._set = [&target](std::string_view text) {
        if (text == "true" || text == "on") {
            target = true;
        } else if (text == "false" || text == "off") {
            target = false;
        } else {
            return false;
        }
        return true;
    };
    return variable;
}

ConsoleVariable ConsoleVariable::Int(std::string name, int32_t& target) {
    ConsoleVariable variable(std::move(name), Kind::Int);
    variable._get = [&target] { return std::to_string(target); };
    variable._set = [&target](std::string_view text) {
        int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // A partial read such as '12abc' or an out-of-range '2147483648' is refused. The number
        // goes into a local first, so target keeps its old value.
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
        target = value;
        return true;
    };
    return variable;
}

ConsoleVariable ConsoleVariable::Text(std::string name, std::string& target, Choices choices) {
    ConsoleVariable variable(std::move(name), Kind::Text);
    variable._get = [&target] { return target; };
    variable._choices = choices;
    variable._set = [&target, choices](std::string_view text) {
        // No choices function means any text is accepted, while a function that returns an empty
        // list accepts none.
        if (choices) {
            const std::vector<std::string> allowed = choices();
            if (std::find(allowed.begin(), allowed.end(), text) == allowed.end()) return false;
        }
        target = std::string(text);
        return true;
    };
    return variable;
}

bool ConsoleVariable::SetFromText(std::string_view text, std::string& error) {
    if (_set(text)) return true;
    switch (_kind) {
        case Kind::Bool:
            error = _name + " takes true or false, not '" + std::string(text) + "'";
            break;
        case Kind::Int:
            error = _name + " takes a whole number from -2147483648 to 2147483647, not '" + std::string(text) + "'";
            break;
        case Kind::Text:
        case Kind::Enum: {
            // A text without choices is never refused, so there is a choices function to ask here.
            // The list is fetched anew for the message, which says '(none)' when it is empty.
            const std::vector<std::string> choices = ChoiceList();
            const std::string list = fmt::format("{}", fmt::join(choices, ", "));
            error = _name + " takes one of " + (list.empty() ? "(none)" : list) + ", not '" + std::string(text) + "'";
            break;
        }
    }
    return false;
}

}  // namespace platform

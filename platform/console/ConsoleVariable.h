#pragma once
// One editable setting of a console command: a flag, a whole number, a text (free, or one of a list of choices) or
// an enumeration member. It edits the command's own member, so the command reads its settings as plain fields.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/EnumNames.h"

namespace platform {

class ConsoleVariable {
public:
    enum class Kind { Bool, Int, Text, Enum };
    using Choices = std::function<std::vector<std::string>()>;

    static ConsoleVariable Bool(std::string name, bool& target);
    static ConsoleVariable Int(std::string name, int32_t& target);
    // With choices, only one of them is accepted; the list is asked for each time, so it follows what exists now.
    static ConsoleVariable Text(std::string name, std::string& target, Choices choices = {});
    template <NamedEnum E>
    static ConsoleVariable Enum(std::string name, E& target) {
        ConsoleVariable variable(std::move(name), Kind::Enum);
        variable._get = [&target] { return std::string(EnumName(target)); };
        variable._choices = [] {
            std::vector<std::string> names;
            for (const EnumEntry<E>& entry : EnumNames<E>::Entries) names.emplace_back(entry.name);
            return names;
        };
        variable._set = [&target](std::string_view text) {
            for (const EnumEntry<E>& entry : EnumNames<E>::Entries) {
                if (entry.name == text) {
                    target = entry.value;
                    return true;
                }
            }
            return false;
        };
        return variable;
    }

    const std::string& Name() const { return _name; }
    Kind GetKind() const { return _kind; }
    std::string ValueText() const { return _get(); }
    // The accepted values of a text with choices or an enumeration; empty for the other kinds.
    std::vector<std::string> ChoiceList() const { return _choices ? _choices() : std::vector<std::string>{}; }
    // Sets the value from its text ("true"/"false" for flags); on refusal the value stays and `error` says why.
    bool SetFromText(std::string_view text, std::string& error);

private:
    ConsoleVariable(std::string name, Kind kind) : _name(std::move(name)), _kind(kind) {}

    std::string _name;
    Kind _kind;
    std::function<std::string()> _get;
    std::function<bool(std::string_view)> _set;
    Choices _choices;
};

}  // namespace platform

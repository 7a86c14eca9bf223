/*
 * Finds a setting by exact name in the order added, so the first of equal names wins. The pointer
 * leads into the vector, and a later AddVariable may invalidate it.
 */
#include "platform/console/ConsoleCommand.h"

namespace platform {

const ConsoleVariable* ConsoleCommand::FindVariable(std::string_view name) const {
    for (const ConsoleVariable& variable : _variables) {
        if (variable.Name() == name) return &variable;
    }
    return nullptr;
}

ConsoleVariable* ConsoleCommand::FindVariable(std::string_view name) {
    // The cast only takes off the const added for this call.
    return const_cast<ConsoleVariable*>(static_cast<const ConsoleCommand&>(*this).FindVariable(name));
}

}  // namespace platform

/*
 * Keeps methods by name and argument type and picks the one that fits an incoming event.
 * Registration wraps each method in a call taking an untyped pointer, and the stored type decides
 * which wrapper may read that pointer.
 */
#include "core/extensions/EventMethodTarget.h"

#include <utility>

namespace Zorbel::Tools::Extensions {

bool EventMethodTarget::ReceiveEventCall(std::string_view name, const std::type_info& argumentType,
                                         const void* argument) {
    auto found = _methods.find(name);
    if (found == _methods.end()) return false;
    // Remembered, not called at once, because an exact match may still follow in the list and
    // takes precedence.
    const Method* untyped = nullptr;
    for (const Method& method : found->second) {
        if (!method.argumentType) {
            untyped = &method;
        } else if (*method.argumentType == argumentType) {
            method.call(argument);
            return true;
        }
    }
    if (!untyped) return false;
    untyped->call(argument);
    return true;
}

void EventMethodTarget::OnEventMethod(std::string name, std::function<void()> method) {
    // The null type marks a method without an argument; its wrapper ignores the pointer.
    Register(std::move(name), nullptr, [method = std::move(method)](const void*) { method(); });
}

void EventMethodTarget::Register(std::string name, const std::type_info* argumentType,
                                 std::function<void(const void*)> call) {
    std::vector<Method>& methods = _methods[std::move(name)];
    for (Method& method : methods) {
        // Types are compared by value, since one type may have several type_info objects across
        // libraries.
        const bool same = method.argumentType == argumentType ||
                          (method.argumentType && argumentType && *method.argumentType == *argumentType);
        if (same) {
            method.call = std::move(call);
            return;
        }
    }
    methods.push_back(Method{argumentType, std::move(call)});
}

}  // namespace Zorbel::Tools::Extensions

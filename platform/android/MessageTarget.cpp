/*
 * Keeps a component's handlers in a plain list searched by exact name, which RegisterMessage fills
 * and ReceiveMessage runs from.
 */
#include "platform/android/MessageTarget.h"

namespace platform {

void MessageTarget::RegisterMessage(std::string method, Handler handler) {
    for (auto& [name, existing] : _handlers) {
        if (name == method) {
            // Replacing in place keeps the name's position, so MessageNames lists it where it was
            // first registered.
            existing = std::move(handler);
            return;
        }
    }
    _handlers.emplace_back(std::move(method), std::move(handler));
}

// The pointer leads into _handlers, so it must not be kept across a registration that adds a name.
const MessageTarget::Handler* MessageTarget::Find(std::string_view method) const {
    for (const auto& [name, handler] : _handlers) {
        if (name == method) return &handler;
    }
    return nullptr;
}

bool MessageTarget::ReceiveMessage(std::string_view method, const std::string& payload) const {
    const Handler* handler = Find(method);
    if (!handler) return false;
    (*handler)(payload);
    return true;
}

std::vector<std::string> MessageTarget::MessageNames() const {
    std::vector<std::string> names;
    names.reserve(_handlers.size());
    for (const auto& entry : _handlers) names.push_back(entry.first);
    return names;
}

}  // namespace platform

/*
 * Keeps one unsynchronised, non-owning pointer to the current client; ScopedCurrent saves and
 * restores it, so nested scopes must end in reverse order and the client must outlive its use
 * here.
 */
#include "platform/net/HttpClient.h"

#include <stdexcept>

namespace platform {

namespace {
HttpClient* g_current = nullptr;
}

HttpClient& HttpClient::Current() {
    if (!g_current) throw std::logic_error("no HTTP client is set");
    return *g_current;
}

bool HttpClient::HasCurrent() {
    return g_current != nullptr;
}

void HttpClient::SetCurrent(HttpClient* client) {
    g_current = client;
}

HttpClient::ScopedCurrent::ScopedCurrent(HttpClient& client) : _previous(g_current) {
    g_current = &client;
}

HttpClient::ScopedCurrent::~ScopedCurrent() {
    g_current = _previous;
}

}  // namespace platform

#include "core/workspace/WorkspaceEnvironment.h"

#include <atomic>

namespace Orvane::Tools {

namespace {

// Constant-initialised, so that an owner registering from its own static initialiser finds it ready.
constinit std::atomic<WorkspaceEnvironment::Source> s_source{nullptr};

}  // namespace

WorkspaceEnvironment::ENVIRONMENT WorkspaceEnvironment::Current() {
    const Source source = s_source.load(std::memory_order_acquire);
    return source ? source() : ENVIRONMENT::PRODUCTION;
}

void WorkspaceEnvironment::SetSource(Source source) {
    s_source.store(source, std::memory_order_release);
}

std::string_view WorkspaceEnvironment::Name(ENVIRONMENT environment) {
    const std::string_view name = platform::EnumName(environment);
    return name.empty() ? "UNKNOWN" : name;
}

}  // namespace Orvane::Tools

#pragma once
// The build's workspace environment as the core library sees it. The data cache and the read-only file reader put an
// environment's name in front of keys and file names, so they need the current environment, but its owner is the
// backend client's WorkspaceSettings, a folder above this one. The owner registers its answer here at start-up (a
// plain function, from a static initialiser); until one is registered the environment is PRODUCTION.

#include <optional>
#include <string_view>

#include "platform/reflect/EnumNames.h"

namespace Orvane::Tools {

class WorkspaceEnvironment {
public:
    enum class ENVIRONMENT { STAGE = 0, PRODUCTION = 1, LOCAL = 2 };
    using Source = ENVIRONMENT (*)();

    // The registered source's answer, or PRODUCTION without one. Any thread.
    static ENVIRONMENT Current();
    // An explicit environment, or the current one when none is given.
    static ENVIRONMENT Resolve(std::optional<ENVIRONMENT> environment) {
        return environment ? *environment : Current();
    }
    // Null goes back to PRODUCTION.
    static void SetSource(Source source);

    // The member's name ("STAGE"), which is also the prefix of keys and file names.
    static std::string_view Name(ENVIRONMENT environment);
};

}  // namespace Orvane::Tools

// Written by member name in settings and records.
template <>
struct platform::EnumNames<Orvane::Tools::WorkspaceEnvironment::ENVIRONMENT> {
    using E = Orvane::Tools::WorkspaceEnvironment::ENVIRONMENT;
    static constexpr platform::EnumEntry<E> Entries[] = {
        {E::STAGE, "STAGE"}, {E::PRODUCTION, "PRODUCTION"}, {E::LOCAL, "LOCAL"}};
};

#pragma once
// The workspace settings of the backend client, as far as this build needs them: the build's fixed environment. It
// owns the answer the core library's data cache and read-only file reader ask for (core/workspace), and registers
// GetEnvironment there when the program starts.

#include "core/workspace/WorkspaceEnvironment.h"

namespace Orvane::Services::Backend {

class WorkspaceSettings {
public:
    // STAGE 0, PRODUCTION 1, LOCAL 2; the member name is the prefix of keys and file names outside PRODUCTION.
    using ENVIRONMENT = Tools::WorkspaceEnvironment::ENVIRONMENT;

    // The environment the running build belongs to: always PRODUCTION in this build.
    static ENVIRONMENT GetEnvironment();
};

}  // namespace Orvane::Services::Backend

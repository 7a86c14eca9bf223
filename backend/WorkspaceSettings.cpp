#include "backend/WorkspaceSettings.h"

namespace Orvane::Services::Backend {

WorkspaceSettings::ENVIRONMENT WorkspaceSettings::GetEnvironment() {
    return ENVIRONMENT::PRODUCTION;
}

namespace {

[[maybe_unused]] const bool s_registered = [] {
    Tools::WorkspaceEnvironment::SetSource(&WorkspaceSettings::GetEnvironment);
    return true;
}();

}  // namespace

}  // namespace Orvane::Services::Backend

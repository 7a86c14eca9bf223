#pragma once
// The selected backend application: loaded once from the data cache ("APPLICATION") or the read-only file
// "application.json", and kept for the run. The request pipeline takes its slug and version number from it. The
// back-office selection, creation and update come with the application configuration.

#include <memory>
#include <optional>

#include "backend/Application.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::Backend {

class ApplicationController {
public:
    using ApplicationPtr = std::shared_ptr<Backend::Application>;

    static constexpr const char* FILE_PATH = "application.json";
    static constexpr const char* CACHE_KEY = "APPLICATION";
    static constexpr const char* kNoApplication = "No application was selected";

    ApplicationController() = delete;

    // The selected record; null until one was loaded in this run.
    static ApplicationPtr Application();
    // Resolves once a selection was tried, whether or not it found an application.
    static platform::Promise<void> Init(bool isAdmin);
    // One shared promise while it is pending or resolved; a rejection ("No application was selected") is forgotten,
    // so the next call reads again.
    static platform::Promise<ApplicationPtr> GetSelectedApplication(bool isAdmin);
};

}  // namespace Orvane::Services::Backend

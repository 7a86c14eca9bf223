#pragma once
// The selected backend application: loaded once from the data cache ("APPLICATION") or the read-only file
// "application.json", and kept for the run. The request pipeline takes its slug and version number from it; the back
// office also selects, creates and updates it. Two steps belong to folders above this one and are reached through
// functions they register at start-up: the build team that loads a selected application (the build tooling) and the
// reset of the shop service on a deselection; while one is not registered its step is skipped.
//
// The "APPLICATION" entry and the file save get the record without its keystore password (Application::ToJSON).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/Application.h"
#include "backend/FormFile.h"
#include "platform/async/Promise.h"
#include "platform/json/JSON.h"

namespace Orvane::Services::Backend {

class ApplicationController {
public:
    using ApplicationPtr = std::shared_ptr<Backend::Application>;
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using FormFilePtr = std::shared_ptr<const FormFile>;
    // Finds the build team of that name and has it load the application; false when there is no such team.
    using BuildTeamLoader = std::function<bool(const std::string& buildTeamName, const ApplicationPtr& application)>;

    static constexpr const char* FILE_PATH = "application.json";
    static constexpr const char* CACHE_KEY = "APPLICATION";
    static constexpr const char* kNoApplication = "No application was selected";
    static constexpr const char* kNoCreatedSlug = "The creation reply names no appSlug";
    static constexpr const char* kGetRoute = "/application/get";
    static constexpr const char* kAdminGetRoute = "/admin/application/get";
    static constexpr const char* kUpdateRoute = "/admin/application/update";
    static constexpr const char* kCreateRoute = "/admin/application/create";

    ApplicationController() = delete;

    // The selected record; null until one was loaded in this run.
    static ApplicationPtr Application();
    // Resolves once a selection was tried, whether or not it found an application.
    static platform::Promise<void> Init(bool isAdmin);
    // One shared promise while it is pending or resolved (whatever isAdmin is then): the cached record, else the
    // file's (fetched again by its slug for the back office). A rejection ("No application was selected") is
    // forgotten, so the next call reads again; Application stays as it was.
    static platform::Promise<ApplicationPtr> GetSelectedApplication(bool isAdmin);

    // The data loader's "/application/get" ("/admin/application/get" for the back office) for the slug, cached under
    // "APPLICATION" for 3 hours, with "application.json" as the read-only file.
    static platform::Promise<ApplicationPtr> GetOne(const std::string& appSlug, bool isAdmin, bool forceReset);
    // Back office: fetches the application, which becomes the selected one (and the shared selection), then has the
    // workspace's build team load it.
    static platform::Promise<ApplicationPtr> SelectApplication(const std::string& appSlug);
    // Back office: applies the data to the selected application, sends it (with the file, when given), applies the
    // reply, caches the record for good and hands it to the read-only file's save.
    static platform::Promise<ApplicationPtr> UpdateApplication(const JSONObjectPtr& data, FormFilePtr file = nullptr);
    // Forgets the selection and its cache entry, deletes the read-only "application.json" and resets the shop.
    static void DeselectApplication();
    // Back office: creates the application on the production and the staging server and selects the production
    // one. A slug is sent only when one is given.
    static platform::Promise<ApplicationPtr> Create(const std::string& orgSlug, const std::string& appName,
                                                    const std::optional<std::string>& appSlug = std::nullopt);

    static void SetBuildTeamLoader(BuildTeamLoader loader);
    static void SetShopReset(std::function<void()> reset);
};

}  // namespace Orvane::Services::Backend

/*
 * Keeps one selected application for the run and shares the promise that loads it, so that callers
 * asking at the same time cause one load. GetSelectedApplication looks in the data cache and then
 * in the read-only file. The back-office operations fetch, change or create a record through the
 * loader or the request handler and then update the selection or the stored copies. Steps owned by
 * higher layers run through registered functions, which are copied under a mutex and called after
 * it is released.
 */
#include "backend/ApplicationController.h"

#include <exception>
#include <mutex>
#include <stdexcept>

#include "backend/DataLoader.h"
#include "backend/OptionalText.h"
#include "backend/RequestHandler.h"
#include "backend/WorkspaceSettings.h"
#include "core/data/DataCache.h"
#include "core/web/StreamingAssets.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::Backend {

using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONObject;
using Tools::Engine::StreamingAssets;

namespace {

// The two members can differ for a while: application may already be set from the file while
// promise is still pending, and it stays set when a failed load clears promise.
struct Selection {
    ApplicationController::ApplicationPtr application;
    std::optional<platform::Promise<ApplicationController::ApplicationPtr>> promise;
};

Selection& State() {
    static platform::RunState<Selection> state;
    return state.Get();
}

// The mutex guards both functions, so read them through HookOf and not directly.
struct Hooks {
    std::mutex mutex;
    ApplicationController::BuildTeamLoader buildTeam;
    std::function<void()> shopReset;
};

// A plain static and not a RunState like the selection: registrations belong to the process, not
// to the selection's state.
Hooks& Registered() {
    static Hooks hooks;
    return hooks;
}

// Returns a copy, so the lock is released before the hook runs. A hook that registers another one
// would otherwise lock the same non-recursive mutex again.
template <class F>
F HookOf(F Hooks::*member) {
    std::lock_guard lock(Registered().mutex);
    return Registered().*member;
}

std::exception_ptr NoApplication() {
    return platform::MakeError(ApplicationController::kNoApplication);
}

// Sets both members together, so Application and GetSelectedApplication give the same record and
// no load is started afterwards.
void Select(const ApplicationController::ApplicationPtr& application) {
    State().application = application;
    State().promise = platform::Promise<ApplicationController::ApplicationPtr>::Resolved(application);
}

}  // namespace

ApplicationController::ApplicationPtr ApplicationController::Application() {
    return State().application;
}

platform::Promise<void> ApplicationController::Init(bool isAdmin) {
    if (State().application) return platform::Promise<void>::Resolved();
    // The rejection is swallowed on purpose: callers waiting here only need the attempt to be
    // over, and can ask Application whether there is a record.
    return GetSelectedApplication(isAdmin).Then([](const ApplicationPtr&) {}).Catch([](std::exception_ptr) {});
}

platform::Promise<ApplicationController::ApplicationPtr> ApplicationController::GetSelectedApplication(bool isAdmin) {
    Selection& state = State();
    // A pending promise is returned as well, so later callers join the load in progress, whatever
    // isAdmin they pass.
    if (state.promise) return *state.promise;
    if (ApplicationPtr cached = DataCache::GetOne<Backend::Application>(CACHE_KEY)) {
        Select(cached);
        return *state.promise;
    }
    platform::Promise<ApplicationPtr> selected;
    // Stored before the load starts. Concurrent calls then find it, and a failure that arrives at
    // once clears it below instead of being overwritten by a later assignment.
    state.promise = selected;
    StreamingAssets::GetObject(FILE_PATH)
        .Then([isAdmin](const JSONObjectPtr& json) -> platform::Promise<ApplicationPtr> {
            auto application = std::make_shared<Backend::Application>();
            application->Init(json);
            // Set before the back-office fetch, because the request pipeline takes its slug and
            // version number from the selected application.
            State().application = application;
            if (!isAdmin) return platform::Promise<ApplicationPtr>::Resolved(application);
            return GetOne(application->Slug.value_or(""), true, false);
        })
        .Then([selected](const ApplicationPtr& application) mutable {
            // A load that yields no record counts as a failure: the throw leads to the Catch
            // below.
            if (!application) throw std::runtime_error(kNoApplication);
            selected.Resolve(application);
        })
        .Catch([selected](std::exception_ptr) mutable {
            // Cleared before the rejection is delivered, so a handler that tries again at once
            // starts a new read instead of getting the failed promise. Whatever the cause was,
            // callers see the same kNoApplication error.
            State().promise.reset();
            selected.Reject(NoApplication());
        });
    return selected;
}

// Only loads the record: the selection is left alone, and callers that want it selected do that
// themselves.
platform::Promise<ApplicationController::ApplicationPtr> ApplicationController::GetOne(const std::string& appSlug,
                                                                                       bool isAdmin, bool forceReset) {
    auto body = JSONObject::Make();
    body->Add("appSlug", appSlug);
    return DataLoader::GetOne<Backend::Application>(isAdmin ? kAdminGetRoute : kGetRoute, "application", body,
                                                    CACHE_KEY, false, FILE_PATH, isAdmin, false, forceReset, true,
                                                    nullptr, 3, TIME_UNIT::Hours);
}

platform::Promise<ApplicationController::ApplicationPtr> ApplicationController::SelectApplication(
    const std::string& appSlug) {
    return GetOne(appSlug, true, false)
        .Then([](const ApplicationPtr& application) {
            if (!application) throw std::runtime_error(kNoApplication);
            // Selected before the workspace settings are asked for, so the new selection stands
            // even if the settings cannot be loaded and the returned promise is rejected.
            Select(application);
            return WorkspaceSettings::Get();
        })
        .Then([](const std::shared_ptr<WorkspaceSettings>& settings) {
            const ApplicationPtr application = State().application;
            const BuildTeamLoader buildTeam = HookOf(&Hooks::buildTeam);
            // Skipped when no loader is registered or the workspace names no build team. The
            // loader's result is not used, so an unknown team does not fail the selection.
            if (buildTeam && settings->BuildTeamName) buildTeam(*settings->BuildTeamName, application);
            return application;
        });
}

platform::Promise<ApplicationController::ApplicationPtr> ApplicationController::UpdateApplication(
    const JSONObjectPtr& data, FormFilePtr file) {
    // Taken from the caller's data up front because neither JSON form of an application contains
    // "iOSBundleID", so it could not be recovered from the reply's JSON further down.
    const std::optional<std::string> bundleId = data ? OptionalText(*data, "iOSBundleID") : std::nullopt;
    return GetSelectedApplication(true)
        .Then([data, file](const ApplicationPtr& application) {
            application->Init(data);
            const JSONObjectPtr body = application->ToBackOfficeJSON();
            // The body is a newly built object, so removing the member affects only what is sent,
            // and the record keeps its iOSAppId.
            body->Remove("iosAppId");
            // No cache key and no file path are passed, so the raw reply is not stored under them.
            // The merged record is stored in the next step instead.
            return DataLoader::GetOne<Backend::Application>(kUpdateRoute, "application", body, std::nullopt, true,
                                                            std::nullopt, true, false, false, true, file, 3,
                                                            TIME_UNIT::Hours);
        })
        .Then([bundleId](const ApplicationPtr& reply) {
            const ApplicationPtr application = State().application;
            // The form with the password is used so that a keystore password in the reply reaches
            // the record too. Members this form lacks, such as the bundle id, keep their current
            // value in Init.
            if (reply) application->Init(reply->ToBackOfficeJSON());
            if (bundleId) application->iOSBundleID = *bundleId;
            DataCache::CacheOne(CACHE_KEY, application, -1, TIME_UNIT::Milliseconds, false);
            // ToJSON and not the back-office form, because the file must not contain the keystore
            // password.
            StreamingAssets::SaveObject(FILE_PATH, application->ToJSON());
            return application;
        });
}

// Memory, cache entry and file must all go: GetSelectedApplication would otherwise find the same
// application again in whichever one was left.
void ApplicationController::DeselectApplication() {
    State().application = nullptr;
    State().promise.reset();
    DataCache::RemoveOne(CACHE_KEY);
    StreamingAssets::RemoveFile(FILE_PATH);
    if (const auto reset = HookOf(&Hooks::shopReset)) reset();
}

platform::Promise<ApplicationController::ApplicationPtr> ApplicationController::Create(
    const std::string& orgSlug, const std::string& appName, const std::optional<std::string>& appSlug) {
    auto body = JSONObject::Make();
    body->Add("orgSlug", orgSlug);
    body->Add("name", appName);
    if (appSlug) body->Add("appSlug", *appSlug);
    return RequestHandler::PostAsAdminForStageProd(kCreateRoute, body, false, false, nullptr)
        .Then([](const RequestHandler::ResponsesByEnvironment& replies) {
            // The reply for production may be missing or null. Both cases lead to a null data
            // object and then to the kNoCreatedSlug error, so nothing is selected.
            const auto production = replies.find(WorkspaceSettings::ENVIRONMENT::PRODUCTION);
            const JSONObjectPtr data =
                production == replies.end() || !production->second ? nullptr : production->second->Data;
            const std::optional<std::string> created = data ? OptionalText(*data, "appSlug") : std::nullopt;
            if (!created) throw std::runtime_error(kNoCreatedSlug);
            // Returning the promise chains it, so Create resolves only when the new application
            // has been fetched and selected.
            return SelectApplication(*created);
        });
}

// Replaces any earlier loader; an empty function switches the step off again. SetShopReset works
// the same way.
void ApplicationController::SetBuildTeamLoader(BuildTeamLoader loader) {
    std::lock_guard lock(Registered().mutex);
    Registered().buildTeam = std::move(loader);
}

void ApplicationController::SetShopReset(std::function<void()> reset) {
    std::lock_guard lock(Registered().mutex);
    Registered().shopReset = std::move(reset);
}

}  // namespace Orvane::Services::Backend

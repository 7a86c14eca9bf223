#include "backend/ApplicationController.h"

#include <exception>
#include <stdexcept>

#include "core/data/DataCache.h"
#include "core/web/StreamingAssets.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::Backend {

using DevTools::Cache::DataCache;
using Tools::Engine::StreamingAssets;

namespace {

struct Selection {
    ApplicationController::ApplicationPtr application;
    std::optional<platform::Promise<ApplicationController::ApplicationPtr>> promise;
};

Selection& State() {
    static platform::RunState<Selection> state;
    return state.Get();
}

}  // namespace

ApplicationController::ApplicationPtr ApplicationController::Application() {
    return State().application;
}

platform::Promise<void> ApplicationController::Init(bool isAdmin) {
    if (State().application) return platform::Promise<void>::Resolved();
    return GetSelectedApplication(isAdmin).Then([](const ApplicationPtr&) {}).Catch([](std::exception_ptr) {});
}

platform::Promise<ApplicationController::ApplicationPtr> ApplicationController::GetSelectedApplication(bool isAdmin) {
    (void)isAdmin;  // the back-office fetch by slug comes with the application configuration
    Selection& state = State();
    if (state.promise) return *state.promise;
    if (ApplicationPtr cached = DataCache::GetOne<Backend::Application>(CACHE_KEY)) {
        state.application = cached;
        state.promise = platform::Promise<ApplicationPtr>::Resolved(cached);
        return *state.promise;
    }
    platform::Promise<ApplicationPtr> selected;
    state.promise = selected;
    StreamingAssets::GetObject(FILE_PATH)
        .Then([selected](const Libs::JSON::JSONObjectPtr& json) mutable {
            auto application = std::make_shared<Backend::Application>();
            application->Init(json);
            State().application = application;
            selected.Resolve(application);
        })
        .Catch([selected](std::exception_ptr) mutable {
            State().promise.reset();
            selected.Reject(platform::MakeError(kNoApplication));
        });
    return selected;
}

}  // namespace Orvane::Services::Backend

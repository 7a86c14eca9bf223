/*
 * Loads the publisher's app list from the backend once and answers from memory afterwards.
 * InitApps posts the request and sorts the elements into the run's state; the two getters return
 * that state when it is there and otherwise wait for InitApps first. A getter called while a
 * request is still under way posts another one, since only finished results are kept.
 */
#include "marketing/GlobalAppManager.h"

#include "backend/APIResponse.h"
#include "backend/Application.h"
#include "backend/ApplicationController.h"
#include "backend/RequestHandler.h"
#include "core/log/ZorbelLog.h"
#include "platform/loop/RunState.h"

using Orvane::Libs::JSON::JSONObject;
using Orvane::Services::Backend::APIResponsePtr;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

namespace {

// An absent list means "not loaded yet", whereas an empty one means "loaded, no other apps";
// GetOtherApps relies on the difference.
struct HubState {
    std::optional<GlobalAppManager::ModelList> apps;
    CrossPromotionModelPtr thisApp;
};

HubState& State() {
    static platform::RunState<HubState> state;
    return state.Get();
}

}  // namespace

std::optional<GlobalAppManager::ModelList>& GlobalAppManager::apps() {
    return State().apps;
}

CrossPromotionModelPtr& GlobalAppManager::thisApp() {
    return State().thisApp;
}

platform::Promise<bool> GlobalAppManager::InitApps() {
    auto parameters = JSONObject::Make();
    parameters->Add("prefix", kPrefix);
    return Orvane::Services::Backend::RequestHandler::Post(kRoute, parameters).Then([](const APIResponsePtr& response) {
        ModelList list;
        const auto application = Orvane::Services::Backend::ApplicationController::Application();
        // Stays empty without a selected application or slug; then no element is taken for the
        // running app and every accepted one goes to the list.
        const std::string ownSlug = application && application->Slug ? *application->Slug : std::string();
        const auto elements = response && response->Data ? (*response->Data)["applications"].AsArray() : nullptr;
        // A response without an "applications" array skips the loop, so an empty list is stored
        // and counts as loaded.
        for (int index = 0; elements && index < elements->Count(); ++index) {
            auto model = std::make_shared<CrossPromotionModel>();
            if (!model->InitWithCheck((*elements)[index].AsObject(), false)) {
                ZorbelLog::LogWarning(LogSource::CrossPromotion, "Hub app", model->Label(), "lacks members: skipped");
                continue;
            }
            if (!ownSlug.empty() && model->Slug == ownSlug) {
                thisApp() = model;
            } else {
                list.push_back(std::move(model));
            }
        }
        // Stored only after the whole response is read, so a rejected request leaves the list
        // absent and the next GetOtherApps tries again.
        apps() = std::move(list);
        return true;
    });
}

platform::Promise<CrossPromotionModelPtr> GlobalAppManager::GetThisApp(const std::string& /*prefix*/) {
    if (thisApp()) return platform::Promise<CrossPromotionModelPtr>::Resolved(thisApp());
    // Resolves with null when no element carried the running app's slug; as null is not kept as an
    // answer, the next call posts again.
    return InitApps().Then([](bool) { return thisApp(); });
}

platform::Promise<GlobalAppManager::ModelList> GlobalAppManager::GetOtherApps(const std::string& /*prefix*/) {
    if (apps()) return platform::Promise<ModelList>::Resolved(*apps());
    return InitApps().Then([](bool) { return apps().value_or(ModelList{}); });
}

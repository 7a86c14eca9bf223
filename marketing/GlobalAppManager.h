#pragma once
// The hub of the publisher's apps: the running app's own record and the other apps, from the backend's hub list,
// kept for the run once loaded.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marketing/CrossPromotionModel.h"
#include "platform/async/Promise.h"

class GlobalAppManager {
public:
    using ModelList = std::vector<CrossPromotionModelPtr>;

    static constexpr const char* kRoute = "/application/get/hub";
    static constexpr const char* kPrefix = "Tavrin";

    GlobalAppManager() = delete;

    // The run's lists; absent until loaded.
    static std::optional<ModelList>& apps();
    static CrossPromotionModelPtr& thisApp();

    // Posts the hub route and reads each element with the model's check less its format step, so an element needs
    // a name, an icon, a config and click links; one that fails is skipped. The element of the selected
    // application's slug becomes thisApp, every other one goes to apps. Request failures reject.
    static platform::Promise<bool> InitApps();
    // The prefix is not used.
    static platform::Promise<CrossPromotionModelPtr> GetThisApp(const std::string& prefix = "");
    static platform::Promise<ModelList> GetOtherApps(const std::string& prefix = "");
};

#pragma once
// The services that the backend's start-up chain (SDK::InitServices) brings up but that live in folders above the
// backend: each registers its start step here under its name when the program starts, and the chain calls it in its
// place. A step the chain needs that nobody registered rejects the chain with an error that names it.
//
// The chain's own places: the achievement service (only when the application configures "achievements"), the
// player catalogue, its starting inventory. Steps under any other name run after those, in the order they were
// registered, before the live-ops values are loaded.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/Application.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::Backend {

class ServiceStartUp {
public:
    using ApplicationPtr = std::shared_ptr<Application>;
    // Given the selected application; resolves once the service has started.
    using Step = std::function<platform::Promise<void>(const ApplicationPtr&)>;

    static constexpr const char* kAchievements = "AchievementsController.Init";
    static constexpr const char* kShop = "ShopController.Init";
    static constexpr const char* kStartingInventory = "ShopController.LoadStartingInventory";
    static constexpr const char* kAchievementsModule = "achievements";

    ServiceStartUp() = delete;

    // A second registration under a name replaces the first.
    static void Register(const std::string& name, Step step);
    static void Unregister(const std::string& name);
    static bool IsRegistered(const std::string& name);
    // Runs the named step; rejects with NotRegistered(name) when there is none.
    static platform::Promise<void> Run(const std::string& name, const ApplicationPtr& application);
    // The steps registered under names other than the chain's own, in registration order.
    static std::vector<std::string> OtherSteps();
    static std::string NotRegistered(const std::string& name);

private:
    struct Entry {
        std::string name;
        Step step;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace Orvane::Services::Backend

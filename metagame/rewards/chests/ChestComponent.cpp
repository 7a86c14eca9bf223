/*
 * Forwards two button events to the local chest controller for the chest given to Init. The
 * handlers go through the virtual methods, so a derived view's override runs.
 */
#include "metagame/rewards/chests/ChestComponent.h"

#include "core/log/ZorbelLog.h"
#include "metagame/rewards/chests/ChestControllerOffline.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::MetaGame::Chest::Engine {

using UI::Console::LogSource;
using UI::Console::ZorbelLog;

ChestComponent::ChestComponent() {
    OnEventMethod("ActivateChest", [this] { ActivateChest(); });
    OnEventMethod("AccelerateChest", [this] { AccelerateChest(); });
}

void ChestComponent::Reflect(platform::TypeBuilder<ChestComponent>&) {}

void ChestComponent::Init(const UserChestPtr& chest) {
    _userChest = chest;
}

void ChestComponent::ActivateChest() {
    // ActivateOne hands the chest on unchecked, so a button pressed before Init is ignored here.
    if (_userChest) ChestControllerOffline::ActivateOne(_userChest);
}

void ChestComponent::AccelerateChest() {
    // Needs no null test: a missing chest comes back as a rejection and is logged.
    ChestControllerOffline::AccelerateOne(_userChest).Catch([](std::exception_ptr error) {
        ZorbelLog::LogWarning(LogSource::Shop, platform::ErrorMessage(error));
    });
}

}  // namespace Orvane::Services::MetaGame::Chest::Engine

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::Chest::Engine::ChestComponent);

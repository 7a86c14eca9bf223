/*
 * Keeps the list of owned chests and writes the whole record to the data cache after each
 * addition, activation or removal made here. Additions are asynchronous, since the number of slots
 * comes from the configuration.
 */
#include "metagame/rewards/chests/UserChestsSlot.h"

#include <algorithm>

#include "core/data/DataCache.h"
#include "core/json/JSONExtensions.h"
#include "core/log/ZorbelLog.h"
#include "metagame/rewards/chests/ChestController.h"

namespace Orvane::Services::MetaGame::Chest {

using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONObject;
using Tools::Extensions::JSONExtensions;
using UI::Console::LogSource;
using UI::Console::ZorbelLog;

void UserChestsSlot::Init(const JSONObjectPtr& json) {
    if (!json || !json->Has("user_chests")) return;
    UserChests = JSONExtensions::ConvertIntoList<UserChest>((*json)["user_chests"].AsArray());
}

UserChestsSlot::JSONObjectPtr UserChestsSlot::ToJSON() const {
    auto json = JSONObject::Make();
    json->Set("user_chests", JSONExtensions::ConvertIntoJSONArray(UserChests));
    return json;
}

platform::Promise<int32_t> UserChestsSlot::GetNbSlot() {
    return ChestConfig::Selected().Then([](const ChestConfig& config) { return config.NbSlots; });
}

platform::Promise<bool> UserChestsSlot::CheckAuthorizedToAddChest(int32_t quantity) {
    // The promise may settle later, so the closure holds the record alive. shared_from_this needs
    // the record to be owned by a shared_ptr.
    auto self = std::static_pointer_cast<UserChestsSlot>(shared_from_this());
    return GetNbSlot().Then([self, quantity](int32_t slots) {
        // Widened to 64 bits so the sum cannot overflow. With 4 slots and 3 chests held, a
        // quantity of 1 passes (4 >= 4) and 2 does not (4 >= 5).
        const bool room = int64_t{slots} >= static_cast<int64_t>(self->UserChests.size()) + quantity;
        if (!room) ZorbelLog::Log(LogSource::Shop, kSlotsFull);
        return room;
    });
}

platform::Promise<void> UserChestsSlot::AddChest(const ChestProductPtr& chest, int32_t quantity) {
    if (!chest || quantity < 1) return platform::Promise<void>::Resolved();
    auto self = std::static_pointer_cast<UserChestsSlot>(shared_from_this());
    // Room is asked for one chest at a time, so a request can be met in part: with 4 slots, 2 held
    // and quantity 3, two are added and saved, the third is dropped, and the promise still
    // resolves.
    return CheckAuthorizedToAddChest(1).Then([self, chest, quantity](bool room) -> platform::Promise<void> {
        if (!room) return platform::Promise<void>::Resolved();
        self->UserChests.push_back(UserChest::From(*chest));
        self->Save();
        return self->AddChest(chest, quantity - 1);
    });
}

void UserChestsSlot::ActivateOneUserChest(const UserChestPtr& chest) {
    if (!chest) return;
    // A further call on the same chest restarts its wait from now.
    chest->SetActivatedAt(-1);
    Save();
}

bool UserChestsSlot::RemoveChest(const UserChestPtr& chest) {
    auto found = std::find(UserChests.begin(), UserChests.end(), chest);
    if (!chest || found == UserChests.end()) return false;
    UserChests.erase(found);
    Save();
    return true;
}

void UserChestsSlot::Save() {
    auto self = std::static_pointer_cast<UserChestsSlot>(shared_from_this());
    DataCache::CacheOne<UserChestsSlot>(ChestController::CACHE_KEY, self, -1, TIME_UNIT::Milliseconds, false);
}

}  // namespace Orvane::Services::MetaGame::Chest

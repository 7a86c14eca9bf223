/*
 * Decides once per run whether this is the player's first session. Instance builds the record on
 * first use; the constructor looks for the stored version key and writes it when missing, so a
 * later run that finds the key leaves IsFirstSession false.
 */
#include "backend/UserDataInfos.h"

#include <memory>

#include "core/data/DataCache.h"
#include "platform/device/Device.h"
#include "platform/json/JSON.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::Backend {

namespace {
// One record per run of the game, as one per process on a phone.
std::unique_ptr<UserDataInfos>& Slot() {
    static platform::RunState<std::unique_ptr<UserDataInfos>> instance;
    return instance.Get();
}
}  // namespace

UserDataInfos::UserDataInfos() {
    using DevTools::Cache::DataCache;
    if (DataCache::HasDataKey(FIRST_VERSION_PLAYED)) return;
    IsFirstSession = true;
    // Without a current device an empty version is stored. The test above looks only for the key,
    // so that still counts as recorded.
    const std::string version = platform::Device::HasCurrent() ? platform::Device::Current().AppVersion() : "";
    DataCache::CacheValue(FIRST_VERSION_PLAYED, Orvane::Libs::JSON::JSONNode::FromObject(std::string_view(version)));
}

UserDataInfos& UserDataInfos::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new UserDataInfos());
    return *slot;
}

}  // namespace Orvane::Services::Backend

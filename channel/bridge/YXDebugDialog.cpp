#include "channel/bridge/YXDebugDialog.h"

#include <exception>

#include "channel/bridge/core/CoreManager.h"
#include "platform/log/Log.h"

namespace Zq {

void YXDebugDialog::BtnClick() {
    platform::Log::Info("Open YX");
    try {
        CoreManager::Instance().ShowYXDebugDialog();
    } catch (const std::exception&) {
        // A debug dialog the channel cannot show is not the player's problem.
    }
}

}  // namespace Zq

#include "backend/OrvanePackageManager.h"

#include "backend/RequestHandler.h"
#include "core/log/ZorbelLog.h"
#include "platform/device/UrlOpener.h"

namespace Orvane::Services::GamingCloud::Vorp {

using Backend::APIResponsePtr;
using Backend::RequestHandler;
using UI::Console::ZorbelLog;

platform::Promise<bool> OrvanePackageManager::DownloadLastPackage(const std::string& packageId) {
    auto body = Libs::JSON::JSONObject::Make();
    body->Add("package_id", packageId);
    platform::Promise<bool> done;
    RequestHandler::PostAsAdmin("/admin/package/get_last_version", body, true)
        .Then([done](const APIResponsePtr& response) mutable {
            const auto version = response && response->Data ? response->Data->GetNode("last_version") : nullptr;
            const auto url = version ? version->GetNode("url") : nullptr;
            if (!url || !url->IsString()) {
                ZorbelLog::LogError(std::string(kNoUrl));
                done.Resolve(false);
                return;
            }
            // The address comes from a server reply: the opener accepts only what a client may request.
            const std::string refusal = platform::UrlOpener::Current().Open(url->Value());
            if (!refusal.empty()) ZorbelLog::LogError("The package address was not opened: " + refusal);
            done.Resolve(refusal.empty());
        })
        .Catch([done](std::exception_ptr error) mutable {
            ZorbelLog::LogError(platform::ErrorMessage(error));
            done.Resolve(false);
        });
    return done;
}

}  // namespace Orvane::Services::GamingCloud::Vorp

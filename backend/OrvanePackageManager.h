#pragma once
// Fetches the newest version of a published tool package: the back office names its address, and the desktop's
// browser downloads it. Nothing is run or unpacked here; only an address a client may request is opened.

#include <string>

#include "platform/async/Promise.h"

namespace Orvane::Services::GamingCloud::Vorp {

class OrvanePackageManager {
public:
    static constexpr const char* kNoUrl = "The package reply names no address";

    OrvanePackageManager() = delete;

    // True once the address was handed to the URL opener; every failure is logged and resolves false.
    static platform::Promise<bool> DownloadLastPackage(const std::string& packageId);
};

}  // namespace Orvane::Services::GamingCloud::Vorp

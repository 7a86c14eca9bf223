#pragma once
// Where the channel's reward server is and how requests to it are signed
// (content/resources/Uvo/RewardServerSettings.json). The channel operator supplies the address (HTTPS, port 6601)
// and both keys; the shipped asset holds none, and without an address and a signing key no request is sent. The
// keys are secrets: nothing writes them to a log.

#include <string>

#include "platform/reflect/SettingsAsset.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace uvo {

class RewardServerSettings : public platform::SettingsAsset {
public:
    static constexpr const char* kPath = "Uvo/RewardServerSettings";

    // "https://host:6601", without a trailing slash.
    std::string ServerAddress;
    // The 8-character key the server checks request signatures with.
    std::string SigningKey;
    // Declared by the server for its replies; no reply is checked with it.
    std::string ReplyKey;
    int TimeoutMs = 10000;

    static void Reflect(platform::TypeBuilder<RewardServerSettings>& type);
    // The shipped asset, or an empty one when there is none.
    static RewardServerSettings Shared();
};

}  // namespace uvo

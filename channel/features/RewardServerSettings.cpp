#include "channel/features/RewardServerSettings.h"

#include <memory>

#include "platform/content/Resources.h"
#include "platform/reflect/Reflect.h"

namespace uvo {

void RewardServerSettings::Reflect(platform::TypeBuilder<RewardServerSettings>& type) {
    type.Field("ServerAddress", &RewardServerSettings::ServerAddress)
        .Field("SigningKey", &RewardServerSettings::SigningKey)
        .Field("ReplyKey", &RewardServerSettings::ReplyKey)
        .Field("TimeoutMs", &RewardServerSettings::TimeoutMs);
}

RewardServerSettings RewardServerSettings::Shared() {
    std::shared_ptr<RewardServerSettings> loaded = platform::Resources::Load<RewardServerSettings>(kPath);
    return loaded ? *loaded : RewardServerSettings();
}

}  // namespace uvo

SKYDASH_REGISTER_ASSET(uvo::RewardServerSettings);

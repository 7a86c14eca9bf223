/*
 * Registers the settings type and its two named fields for loading; Shared hands out a copy, so
 * changing one caller's result leaves the loaded asset and other callers' results untouched.
 */
#include "channel/features/LuckyDrawSettings.h"

#include <memory>

#include "platform/content/Resources.h"
#include "platform/reflect/Reflect.h"

void LuckyDrawSettings::Reflect(platform::TypeBuilder<LuckyDrawSettings>& type) {
    type.Field("TestProjectIds", &LuckyDrawSettings::TestProjectIds)
        .Field("PrizePlatformName", &LuckyDrawSettings::PrizePlatformName);
}

LuckyDrawSettings LuckyDrawSettings::Shared() {
    std::shared_ptr<LuckyDrawSettings> loaded = platform::Resources::Load<LuckyDrawSettings>(kPath);
    return loaded ? *loaded : LuckyDrawSettings();
}

SKYDASH_REGISTER_ASSET(LuckyDrawSettings);

/*
 * Checks how the text of a language setting maps to a language value, through one table of cases.
 */
#include "platform/device/DeviceLanguage.h"

#include <gtest/gtest.h>

namespace {

using platform::DeviceLanguage;
using platform::DeviceLanguageOf;

TEST(DeviceLanguage, ReadsTheSettingsCodeAndCallsAnythingElseUnknown) {
    struct Case {
        const char* setting;
        DeviceLanguage language;
    };
    const Case cases[] = {
        {"de", DeviceLanguage::German},
        {"DE", DeviceLanguage::German},
        {"zh", DeviceLanguage::Chinese},
        {"zh-Hans", DeviceLanguage::ChineseSimplified},
        {"zh-Hant", DeviceLanguage::ChineseTraditional},
        {"sh", DeviceLanguage::SerboCroatian},
        {"de-DE", DeviceLanguage::Unknown},
        {"", DeviceLanguage::Unknown},
        {"german", DeviceLanguage::Unknown},
    };
    // Letter case is ignored, but the whole text has to match: "DE" is German, while "de-DE" is
    // not cut down to "de" and gives Unknown.
    for (const Case& c : cases) EXPECT_EQ(DeviceLanguageOf(c.setting), c.language) << c.setting;
}

}  // namespace

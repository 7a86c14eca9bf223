/*
 * Turns a language setting into a DeviceLanguage by lowering its case and looking it up in a fixed
 * table. SystemLanguage feeds the current device's setting through DeviceLanguageOf, so both
 * follow the same matching rule. No result is cached, and both give Unknown when they have no
 * answer.
 */
#include "platform/device/DeviceLanguage.h"

#include <string>
#include <utility>

#include "platform/device/Device.h"
#include "platform/text/Ascii.h"

namespace platform {

namespace {

// Keys must be written in lower case, because DeviceLanguageOf lowers the setting before
// comparing; a key such as "zh-Hans" would never match. An enum value without a row here cannot be
// returned, except Unknown.
constexpr std::pair<std::string_view, DeviceLanguage> kCodes[] = {
    {"af", DeviceLanguage::Afrikaans},
    {"ar", DeviceLanguage::Arabic},
    {"eu", DeviceLanguage::Basque},
    {"be", DeviceLanguage::Belarusian},
    {"bg", DeviceLanguage::Bulgarian},
    {"ca", DeviceLanguage::Catalan},
    {"zh", DeviceLanguage::Chinese},
    {"cs", DeviceLanguage::Czech},
    {"da", DeviceLanguage::Danish},
    {"nl", DeviceLanguage::Dutch},
    {"en", DeviceLanguage::English},
    {"et", DeviceLanguage::Estonian},
    {"fo", DeviceLanguage::Faroese},
    {"fi", DeviceLanguage::Finnish},
    {"fr", DeviceLanguage::French},
    {"de", DeviceLanguage::German},
    {"el", DeviceLanguage::Greek},
    {"he", DeviceLanguage::Hebrew},
    {"hu", DeviceLanguage::Hungarian},
    {"is", DeviceLanguage::Icelandic},
    {"id", DeviceLanguage::Indonesian},
    {"it", DeviceLanguage::Italian},
    {"ja", DeviceLanguage::Japanese},
    {"ko", DeviceLanguage::Korean},
    {"lv", DeviceLanguage::Latvian},
    {"lt", DeviceLanguage::Lithuanian},
    {"no", DeviceLanguage::Norwegian},
    {"pl", DeviceLanguage::Polish},
    {"pt", DeviceLanguage::Portuguese},
    {"ro", DeviceLanguage::Romanian},
    {"ru", DeviceLanguage::Russian},
    {"sh", DeviceLanguage::SerboCroatian},
    {"sk", DeviceLanguage::Slovak},
    {"sl", DeviceLanguage::Slovenian},
    {"es", DeviceLanguage::Spanish},
    {"sv", DeviceLanguage::Swedish},
    {"th", DeviceLanguage::Thai},
    {"tr", DeviceLanguage::Turkish},
    {"uk", DeviceLanguage::Ukrainian},
    {"vi", DeviceLanguage::Vietnamese},
    {"zh-hans", DeviceLanguage::ChineseSimplified},
    {"zh-hant", DeviceLanguage::ChineseTraditional},
};

}  // namespace

DeviceLanguage DeviceLanguageOf(std::string_view setting) {
    const std::string code = AsciiLower(setting);
    // The whole text has to match, so row order does not matter: "zh-Hant" becomes "zh-hant" and
    // passes over "zh", while "en-US" becomes "en-us" and ends as Unknown.
    for (const auto& [name, language] : kCodes) {
        if (name == code) return language;
    }
    return DeviceLanguage::Unknown;
}

DeviceLanguage SystemLanguage() {
    if (!Device::HasCurrent()) return DeviceLanguage::Unknown;
    return DeviceLanguageOf(Device::Current().Language());
}

}  // namespace platform

#pragma once
// The device's system language as the engine reports it: one value per language the game can be told apart by, a
// value for a language it does not know, and separate values for simplified and for traditional Chinese beside plain
// Chinese. It is read from the device's language setting (a code such as "de", "zh", "zh-Hans" or "zh-Hant").

#include <string_view>

namespace platform {

enum class DeviceLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// The language of a setting: its ISO 639-1 code (any case), "zh-Hans" or "zh-Hant"; any other text is Unknown.
DeviceLanguage DeviceLanguageOf(std::string_view setting);
// The current device's language (Unknown without a device).
DeviceLanguage SystemLanguage();

}  // namespace platform

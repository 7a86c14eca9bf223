#pragma once
// The localisation service: the language the game's texts are shown in. It starts as the device's language (its
// code, such as "zh" or "en") and is switched by the game (the language switch); one value per run.

#include <string>

class LocalizationSettings {
public:
    LocalizationSettings() = delete;

    static std::string SelectedLanguage();
    static void SetSelectedLanguage(std::string language);
};

#pragma once
// The two-letter language code of the device's system language, by one of two tables: the backend's (the "language"
// field of every player request) and the local one (to pick translations). A language a table does not hold gets
// that table's code for English. Both tables are built together on first use and never change afterwards.

#include <map>
#include <memory>
#include <string>

#include "platform/device/DeviceLanguage.h"

namespace Orvane::Services::DevTools::Language {

class LanguageConverter {
public:
    using Table = std::map<platform::DeviceLanguage, std::string>;

    LanguageConverter() = delete;

    // The local table's code (local) or the backend table's.
    static std::string GetFromDictionnary(bool local);
    static std::string GetSystemLanguageFormated() { return GetFromDictionnary(true); }
    static std::string GetSystemLanguageFormatedForBack() { return GetFromDictionnary(false); }
    // The table itself; null before the tables are built.
    static const Table* GetDictionary(bool local);
    static platform::DeviceLanguage SystemLanguage() { return platform::SystemLanguage(); }

    // Builds both tables: the backend's, then the local one.
    static void Initialize();
    static void BackInit();
    static void LocalInit();

private:
    static std::unique_ptr<Table>& Back();
    static std::unique_ptr<Table>& Local();
};

}  // namespace Orvane::Services::DevTools::Language

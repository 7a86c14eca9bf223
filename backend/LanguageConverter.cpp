/*
 * Turns the device language into a two-letter code through one of two tables: a short one with
 * French and English, and a wide one chosen by the local flag. The first lookup builds the tables
 * if Initialize has not run, and one lock guards building and reading. A language missing from the
 * chosen table gets the English code.
 */
#include "backend/LanguageConverter.h"

#include <mutex>

namespace Orvane::Services::DevTools::Language {

using platform::DeviceLanguage;

namespace {

// The tables are read from any thread that builds a request; building them once is all that needs a guard.
std::recursive_mutex& Lock() {
    // The lock must be recursive: GetFromDictionnary holds it while calling Initialize, which
    // holds it while calling BackInit and LocalInit. With a plain mutex the first lookup would
    // lock itself out.
    static std::recursive_mutex lock;
    return lock;
}

}  // namespace

// Returns the pointer by reference so that BackInit can replace the table; it is null until then.
std::unique_ptr<LanguageConverter::Table>& LanguageConverter::Back() {
    static std::unique_ptr<Table> table;
    return table;
}

std::unique_ptr<LanguageConverter::Table>& LanguageConverter::Local() {
    static std::unique_ptr<Table> table;
    return table;
}

void LanguageConverter::BackInit() {
    std::lock_guard lock(Lock());
    // English has to stay in both tables, since the fallback fetches it with at(), which throws
    // when the entry is missing.
    Back() = std::make_unique<Table>(Table{{DeviceLanguage::French, "fr"}, {DeviceLanguage::English, "en"}});
}

void LanguageConverter::LocalInit() {
    std::lock_guard lock(Lock());
    // The codes the backend and the translation files use: Belarusian is "by", Hebrew and Indonesian keep "iw" and
    // "in". The simplified and traditional Chinese values are not in it, so they fall back to English.
    Local() = std::make_unique<Table>(Table{
        {DeviceLanguage::Afrikaans, "af"},  {DeviceLanguage::Arabic, "ar"},        {DeviceLanguage::Basque, "eu"},
        {DeviceLanguage::Belarusian, "by"}, {DeviceLanguage::Bulgarian, "bg"},     {DeviceLanguage::Catalan, "ca"},
        {DeviceLanguage::Chinese, "zh"},    {DeviceLanguage::Czech, "cs"},         {DeviceLanguage::Danish, "da"},
        {DeviceLanguage::Dutch, "nl"},      {DeviceLanguage::English, "en"},       {DeviceLanguage::Estonian, "et"},
        {DeviceLanguage::Faroese, "fo"},    {DeviceLanguage::Finnish, "fi"},       {DeviceLanguage::French, "fr"},
        {DeviceLanguage::German, "de"},     {DeviceLanguage::Greek, "el"},         {DeviceLanguage::Hebrew, "iw"},
        {DeviceLanguage::Hungarian, "hu"},  {DeviceLanguage::Icelandic, "is"},     {DeviceLanguage::Indonesian, "in"},
        {DeviceLanguage::Italian, "it"},    {DeviceLanguage::Japanese, "ja"},      {DeviceLanguage::Korean, "ko"},
        {DeviceLanguage::Latvian, "lv"},    {DeviceLanguage::Lithuanian, "lt"},    {DeviceLanguage::Norwegian, "no"},
        {DeviceLanguage::Polish, "pl"},     {DeviceLanguage::Portuguese, "pt"},    {DeviceLanguage::Romanian, "ro"},
        {DeviceLanguage::Russian, "ru"},    {DeviceLanguage::SerboCroatian, "sh"}, {DeviceLanguage::Slovak, "sk"},
        {DeviceLanguage::Slovenian, "sl"},  {DeviceLanguage::Spanish, "es"},       {DeviceLanguage::Swedish, "sv"},
        {DeviceLanguage::Thai, "th"},       {DeviceLanguage::Turkish, "tr"},       {DeviceLanguage::Ukrainian, "uk"},
        {DeviceLanguage::Vietnamese, "vi"}, {DeviceLanguage::Unknown, "en"},
    });
}

void LanguageConverter::Initialize() {
    std::lock_guard lock(Lock());
    BackInit();
    LocalInit();
}

// The result is null before the first build. The table stays owned here, and building it again
// destroys the old one, so a pointer must not be kept across Initialize.
const LanguageConverter::Table* LanguageConverter::GetDictionary(bool local) {
    std::lock_guard lock(Lock());
    return (local ? Local() : Back()).get();
}

std::string LanguageConverter::GetFromDictionnary(bool local) {
    const DeviceLanguage language = SystemLanguage();
    std::lock_guard lock(Lock());
    // Only the requested table is tested, but Initialize builds both.
    if (!(local ? Local() : Back())) Initialize();
    const Table& table = *(local ? Local() : Back());
    auto found = table.find(language);
    // German gives "de" from the wide table and "en" from the short one. The string is copied out
    // before the lock is released.
    return found != table.end() ? found->second : table.at(DeviceLanguage::English);
}

}  // namespace Orvane::Services::DevTools::Language

#pragma once
// The dictionary of translated texts by key, one for the run, filled from a JSON file among the app's read-only
// files (or, when asked, from a backend address). Members of the file are words (language code -> text) or groups of
// them; a word inside a group is keyed by the group's own key, "_" and its key. A key repeated across the file ends
// the filling with an error; what was read before it stays. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/WordTranslation.h"
#include "platform/async/Promise.h"
#include "platform/json/JSON.h"

namespace Orvane::Services::DevTools::Language {

class LocalizedTranslate : public std::enable_shared_from_this<LocalizedTranslate> {
public:
    static constexpr const char* kNotInitialized = "LocalizedTranslate not initialized.";
    static constexpr const char* kInvalidContent = "Invalid Content.";
    static constexpr int kBackTimeout = 5000;

    // The run's dictionary: the existing one whatever the arguments, none when there is none and both are missing,
    // otherwise a new one that starts loading the file at `path`.
    static std::shared_ptr<LocalizedTranslate> Init(const std::optional<std::string>& route,
                                                    const std::optional<std::string>& path);
    static bool IsInitialized();
    // The word's text in the language (the device's own without one), else in "en", else the key itself; a key the
    // dictionary does not hold is shown as itself. Throws std::logic_error before Init.
    static std::string GetLocalized(const std::string& key, const std::optional<std::string>& language = {});

    // Init starts the first load; the dictionary is empty until then.
    explicit LocalizedTranslate(std::optional<std::string> route) : _routeToBack(std::move(route)) {}

    // Reads the read-only file and fills the dictionary; rejects with "Invalid Content." for text that is not JSON.
    platform::Promise<bool> LoadLocalFile(const std::string& path);
    // Without a route resolves false at once. With one, posts to that address and refills the dictionary from the
    // reply's data.
    platform::Promise<bool> LoadBack(const std::optional<std::string>& route);
    // Throws std::runtime_error on a key that is already in the dictionary.
    void FillDictionary(const Libs::JSON::JSONObjectPtr& js, const std::string& upperKey);

    const std::map<std::string, std::shared_ptr<WordTranslation>>& Translates() const { return _translates; }

private:
    // The server without a route answers false, so the file fills the dictionary; failures are logged.
    void Start(const std::optional<std::string>& path);

    std::map<std::string, std::shared_ptr<WordTranslation>> _translates;
    std::optional<std::string> _routeToBack;
    // No step marks a server load as failed, so it is never retried.
    bool _backfailed = false;
};

}  // namespace Orvane::Services::DevTools::Language

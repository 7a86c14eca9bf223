#pragma once
// The settings asset that switches the plain lines of the publisher code's log tags on and off; the developer
// console edits it. Every tag is off and custom text tags are on until an asset says otherwise.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/LogSource.h"

namespace Orvane::Services::UI::Console {

class ConsoleTagEnablerObject {
public:
    struct TagEnabler {
        TagEnabler() = default;
        TagEnabler(LogSource source, bool enabled) : source(source), enabled(enabled) {}
        LogSource source = LogSource::ABTesting;
        bool enabled = false;
    };

    // One entry per known tag; missing until filled by CreateDictionary.
    std::optional<std::vector<TagEnabler>> TagsEnabled;
    std::string CustomFlagKey = "CUSTOM_FLAGS_ENABLED";
    bool CustomTagsEnabled = true;

    void CreateDictionary();
    bool IsTagEnabled(LogSource tag);
    bool AreCustomTagsEnabled();
    void EnableTag(LogSource tag, bool enabled);
    void SetTag(LogSource source, bool enabled = false);
    const TagEnabler* GetTag(LogSource source) const;
    std::map<LogSource, bool> GetTags();
    void SetAllTags(bool enabled);

    // The asset shipped in the content folder, or nullptr when there is none.
    static std::shared_ptr<ConsoleTagEnablerObject> LoadShipped();

private:
    void FillWhenMissing();
};

}  // namespace Orvane::Services::UI::Console

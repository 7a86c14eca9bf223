#pragma once
// The settings asset that switches the plain lines of the publisher code's log tags on and off; the developer
// console edits it. Shipped as content/resources/Console/ConsoleTagEnablerObject.json; every tag is off and custom
// text tags are on until an asset says otherwise.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/LogSource.h"
#include "platform/reflect/SettingsAsset.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::UI::Console {

class ConsoleTagEnablerObject : public platform::SettingsAsset {
public:
    struct TagEnabler {
        TagEnabler() = default;
        TagEnabler(LogSource source, bool enabled) : source(source), enabled(enabled) {}
        LogSource source = LogSource::ABTesting;
        bool enabled = false;

        static void Reflect(platform::TypeBuilder<TagEnabler>& type);
    };

    // The path of the shipped asset under the resources.
    static constexpr const char* kResourcePath = "Console/ConsoleTagEnablerObject";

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

    // The asset shipped in the content folder (shared with every other load of it), or nullptr when there is none;
    // a malformed one is logged as an error and gives nullptr too.
    static std::shared_ptr<ConsoleTagEnablerObject> LoadShipped();

    static void Reflect(platform::TypeBuilder<ConsoleTagEnablerObject>& type);

private:
    void FillWhenMissing();
};

}  // namespace Orvane::Services::UI::Console

/*
 * Keeps an on/off flag per log source in a list built on first use, and tells the logger whether a
 * plain line may be printed. IsTagEnabled, AreCustomTagsEnabled, EnableTag and GetTags first fill
 * a missing list, so even a query can change the object; GetTag and SetTag work on whatever is
 * there. Nothing here locks, so threads sharing one object need a lock of their own.
 */
#include "core/log/ConsoleTagEnablerObject.h"

#include <algorithm>

#include "platform/content/Resources.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_ASSET(Orvane::Services::UI::Console::ConsoleTagEnablerObject);
SKYDASH_REGISTER_STRUCT(Orvane::Services::UI::Console::ConsoleTagEnablerObject::TagEnabler);

namespace Orvane::Services::UI::Console {

// Replaces any list already there, so calling it again resets the known tags to off and custom
// tags to on.
void ConsoleTagEnablerObject::CreateDictionary() {
    TagsEnabled.emplace();
    CustomTagsEnabled = true;
    // The index doubles as the enum value, so LogSource has to run from 0 without gaps.
    for (size_t i = 0; i < kLogSourceNames.size(); ++i) TagsEnabled->emplace_back(static_cast<LogSource>(i), false);
}

void ConsoleTagEnablerObject::FillWhenMissing() {
    // A list that is present but empty or partial counts as filled; tags it lacks read as off.
    if (!TagsEnabled) CreateDictionary();
}

bool ConsoleTagEnablerObject::IsTagEnabled(LogSource tag) {
    FillWhenMissing();
    const TagEnabler* entry = GetTag(tag);
    return entry != nullptr && entry->enabled;
}

bool ConsoleTagEnablerObject::AreCustomTagsEnabled() {
    FillWhenMissing();
    return CustomTagsEnabled;
}

void ConsoleTagEnablerObject::EnableTag(LogSource tag, bool enabled) {
    FillWhenMissing();
    SetTag(tag, enabled);
}

void ConsoleTagEnablerObject::SetTag(LogSource source, bool enabled) {
    // Called directly on a missing list, this leaves a list with just the one entry, and
    // FillWhenMissing will not add the others later.
    if (!TagsEnabled) TagsEnabled.emplace();
    for (auto& entry : *TagsEnabled) {
        if (entry.source == source) {
            entry.enabled = enabled;
            return;
        }
    }
    TagsEnabled->emplace_back(source, enabled);
}

const ConsoleTagEnablerObject::TagEnabler* ConsoleTagEnablerObject::GetTag(LogSource source) const {
    if (!TagsEnabled) return nullptr;
    auto it = std::find_if(TagsEnabled->begin(), TagsEnabled->end(),
                           [&](const TagEnabler& entry) { return entry.source == source; });
    // The pointer leads into the vector, so appending an entry or rebuilding the list can
    // invalidate it.
    return it == TagsEnabled->end() ? nullptr : &*it;
}

std::map<LogSource, bool> ConsoleTagEnablerObject::GetTags() {
    FillWhenMissing();
    std::map<LogSource, bool> tags;
    for (const auto& entry : *TagsEnabled) tags[entry.source] = entry.enabled;
    return tags;
}

void ConsoleTagEnablerObject::SetAllTags(bool enabled) {
    // CustomTagsEnabled is a separate switch and keeps its value here.
    for (size_t i = 0; i < kLogSourceNames.size(); ++i) EnableTag(static_cast<LogSource>(i), enabled);
}

void ConsoleTagEnablerObject::TagEnabler::Reflect(platform::TypeBuilder<TagEnabler>& type) {
    type.Field("source", &TagEnabler::source).Field("enabled", &TagEnabler::enabled);
}

void ConsoleTagEnablerObject::Reflect(platform::TypeBuilder<ConsoleTagEnablerObject>& type) {
    type.Field("TagsEnabled", &ConsoleTagEnablerObject::TagsEnabled)
        .Field("CustomFlagKey", &ConsoleTagEnablerObject::CustomFlagKey)
        .Field("CustomTagsEnabled", &ConsoleTagEnablerObject::CustomTagsEnabled);
}

std::shared_ptr<ConsoleTagEnablerObject> ConsoleTagEnablerObject::LoadShipped() {
    try {
        return platform::Resources::Load<ConsoleTagEnablerObject>(kResourcePath);
    } catch (const std::exception& e) {
        // The log must work without it: the caller falls back to the defaults.
        platform::Log::Error(e.what());
        return nullptr;
    }
}

}  // namespace Orvane::Services::UI::Console

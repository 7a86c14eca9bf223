/*
 * Builds mixers from name lists or JSON, hands out their groups and snapshots, and tracks which
 * snapshot a mixer is in. FromJSON only reads the names; Create fills in defaults, checks them and
 * makes the parts, each holding a reference back to its mixer. What callers get goes through
 * Share, whose pointers count as owners of the whole mixer, so a part never outlives it. A
 * transition switches the current snapshot at once and appends a record, and IsTransitioning
 * compares the newest record with the unscaled clock.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"

namespace platform {

namespace JSON = Orvane::Libs::JSON;

void AudioMixerSnapshot::TransitionTo(float seconds) {
    _mixer.TransitionToSnapshot(*this, seconds);
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, std::vector<std::string> groups,
                                               std::vector<std::string> snapshots) {
    if (groups.empty()) groups.push_back("Master");
    if (snapshots.empty()) snapshots.push_back("Snapshot");
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name)));
    // Both lists are checked before any part is made, since the loops below move the names out.
    // Groups and snapshots have separate sets, so a group and a snapshot may share a name, but
    // {"Music", "Music"} as groups throws at the second.
    for (const auto* list : {&groups, &snapshots}) {
        std::set<std::string, std::less<>> seen;
        for (const std::string& part : *list)
            if (part.empty() || !seen.insert(part).second)
                throw std::invalid_argument(
                    fmt::format("audio mixer '{}': the name '{}' is empty or repeated", mixer->_name, part));
    }
    for (std::string& group : groups)
        mixer->_groups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*mixer, std::move(group))));
    for (std::string& snapshot : snapshots)
        mixer->_snapshots.push_back(
            std::unique_ptr<AudioMixerSnapshot>(new AudioMixerSnapshot(*mixer, std::move(snapshot))));
    // The list cannot be empty here because of the default above, so a mixer from Create has a
    // current snapshot for CurrentSnapshot to share.
    mixer->_current = mixer->_snapshots.front().get();
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::FromJSON(std::string name, const JSON::JSONNode& root) {
    if (!root.IsObject()) throw std::invalid_argument("the document must be an object");
    auto names = [&](std::string_view key) {
        std::vector<std::string> list;
        const JSON::JSONNode& node = root[key];
        // An absent list is no error: it comes back empty, and Create puts in its default name.
        if (node.IsNone()) return list;
        if (!node.IsArray()) throw std::invalid_argument(fmt::format("\"{}\" must be an array of names", key));
        for (int i = 0; i < node.Count(); ++i) {
            if (!node[i].IsString()) throw std::invalid_argument(fmt::format("\"{}\"[{}] must be a name", key, i));
            list.push_back(node[i].AsString());
        }
        return list;
    };
    return Create(std::move(name), names("groups"), names("snapshots"));
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::Groups() {
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
    for (const auto& group : _groups) groups.push_back(Share(group.get()));
    return groups;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    for (const auto& group : _groups)
        if (group->Name() == name) return Share(group.get());
    return nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view text) {
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
    for (const auto& group : _groups)
        if (group->Name().find(text) != std::string::npos) groups.push_back(Share(group.get()));
    return groups;
}

std::vector<std::shared_ptr<AudioMixerSnapshot>> AudioMixer::Snapshots() {
    std::vector<std::shared_ptr<AudioMixerSnapshot>> snapshots;
    for (const auto& snapshot : _snapshots) snapshots.push_back(Share(snapshot.get()));
    return snapshots;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) {
    for (const auto& snapshot : _snapshots)
        if (snapshot->Name() == name) return Share(snapshot.get());
    return nullptr;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::CurrentSnapshot() {
    return Share(_current);
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds) {
    if (&snapshot.Mixer() != this) {
        Log::Warningf("audio mixer '{}': snapshot '{}' belongs to mixer '{}'", _name, snapshot.Name(),
                      snapshot.Mixer().Name());
        return;
    }
    // The argument is const, so the mixer's own mutable pointer to the same snapshot is looked up
    // for _current.
    for (const auto& own : _snapshots)
        if (own.get() == &snapshot) _current = own.get();
    // With 0 as the first argument, std::max also turns NaN into 0. Records are only added, never
    // removed, when their time is over.
    _transitions.push_back({snapshot.Name(), std::max(0.0f, seconds), Time::UnscaledTime()});
}

bool AudioMixer::IsTransitioning() const {
    if (_transitions.empty()) return false;
    // Only the newest transition counts. One of 2 seconds started at 10 runs until just before 12;
    // a later one of 0 seconds ends the running state at once.
    const Transition& last = _transitions.back();
    return Time::UnscaledTime() < last.startedAt + last.seconds;
}

}  // namespace platform

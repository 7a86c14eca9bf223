#pragma once
// A mixer as state: its groups (where sources send their sound) and its snapshots (stored settings of the whole
// mixer), and which snapshot it is in. TransitionTo moves it to a snapshot over some seconds of real time: the target
// is the current snapshot from the call on, the transition is recorded, and IsTransitioning tells whether its time
// is still running. Groups and snapshots are handed out as shared pointers that keep their mixer alive.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Libs::JSON {
class JSONNode;
}

namespace platform {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& Name() const { return _name; }
    AudioMixer& Mixer() const { return _mixer; }

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, std::string name) : _mixer(mixer), _name(std::move(name)) {}

    AudioMixer& _mixer;
    std::string _name;
};

class AudioMixerSnapshot {
public:
    const std::string& Name() const { return _name; }
    AudioMixer& Mixer() const { return _mixer; }
    // The mixer's TransitionToSnapshot with this snapshot.
    void TransitionTo(float seconds);

private:
    friend class AudioMixer;
    AudioMixerSnapshot(AudioMixer& mixer, std::string name) : _mixer(mixer), _name(std::move(name)) {}

    AudioMixer& _mixer;
    std::string _name;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    struct Transition {
        std::string snapshot;
        float seconds;
        double startedAt;  // unscaled time
    };

    // No groups gives one named "Master", no snapshots one named "Snapshot"; the first snapshot is current. Throws
    // std::invalid_argument for an empty or repeated name.
    static std::shared_ptr<AudioMixer> Create(std::string name, std::vector<std::string> groups = {},
                                              std::vector<std::string> snapshots = {});
    // {"groups": ["Master", "Music", "FX"], "snapshots": ["Normal", "Paused"]}; throws std::invalid_argument.
    static std::shared_ptr<AudioMixer> FromJSON(std::string name, const Orvane::Libs::JSON::JSONNode& root);

    const std::string& Name() const { return _name; }

    std::vector<std::shared_ptr<AudioMixerGroup>> Groups();
    // Null when there is none of that name.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);
    // The groups whose name contains the text, in order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view text);
    std::vector<std::shared_ptr<AudioMixerSnapshot>> Snapshots();
    std::shared_ptr<AudioMixerSnapshot> FindSnapshot(std::string_view name);

    std::shared_ptr<AudioMixerSnapshot> CurrentSnapshot();
    // A snapshot of another mixer is refused with a warning; a negative time counts as 0.
    void TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds);
    const std::vector<Transition>& Transitions() const { return _transitions; }
    bool IsTransitioning() const;

private:
    explicit AudioMixer(std::string name) : _name(std::move(name)) {}

    template <class T>
    std::shared_ptr<T> Share(T* part) {
        return std::shared_ptr<T>(shared_from_this(), part);
    }

    std::string _name;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> _snapshots;
    AudioMixerSnapshot* _current = nullptr;
    std::vector<Transition> _transitions;
};

}  // namespace platform

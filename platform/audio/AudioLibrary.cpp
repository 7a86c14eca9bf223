/*
 * Loads audio clips and mixers by name from JSON files and keeps each kind in its own map, so a
 * clip and a mixer may share a name. A load looks in the map first, which lets registered objects
 * take the place of files. Errors thrown while reading or building are logged and become null.
 */
#include "platform/audio/AudioLibrary.h"

#include <stdexcept>

#include "platform/json/JSON.h"
#include "platform/log/Log.h"

namespace platform {

namespace JSON = Orvane::Libs::JSON;

namespace {

AudioLibrary* g_current = nullptr;

}  // namespace

AudioLibrary::AudioLibrary(const ContentFolder& content)
    : _clipFolder(content.Root() / "audio"), _mixerFolder(content.Root() / "audio" / "mixers") {}

AudioLibrary::~AudioLibrary() {
    // The pointer does not own the library, so it is cleared here; otherwise Current would return
    // a destroyed object.
    if (g_current == this) g_current = nullptr;
}

AudioLibrary& AudioLibrary::Current() {
    if (g_current) return *g_current;
    static AudioLibrary processWide(ContentFolder::Locate());
    return processWide;
}

void AudioLibrary::SetCurrent(AudioLibrary* library) {
    g_current = library;
}

AudioClipPtr AudioLibrary::LoadClip(std::string_view name) {
    if (auto found = _clips.find(name); found != _clips.end()) return found->second;
    // Made before the try block so that the catch can still name the clip.
    std::string key(name);
    try {
        if (key.empty()) throw std::invalid_argument("no name");
        JSON::JSONNodePtr root = JSON::JSONNode::Parse(_clipFolder.ReadText(key + ".json"));
        const JSON::JSONNode& node = *root;
        if (!node.IsObject() || !node["length"].IsNumber()) throw std::invalid_argument("\"length\" must be a number");
        int channels = node.Has("channels") ? node["channels"].AsInt() : 2;
        int frequency = node.Has("frequency") ? node["frequency"].AsInt() : AudioClip::kDefaultFrequency;
        float length = node["length"].AsFloat();
        // Written as a negation so that NaN is refused too, since NaN compares false with
        // everything. An infinite length passes this test but makes the AudioClip constructor
        // throw, which the same catch handles.
        if (!(length >= 0) || channels < 1 || frequency < 1)
            throw std::invalid_argument("the length must be 0 or more seconds, channels and frequency positive");
        auto clip = std::make_shared<const AudioClip>(key, length, channels, frequency);
        _clips.emplace(key, clip);
        return clip;
    } catch (const std::exception& e) {
        Log::Errorf("audio clip '{}': {}", key, e.what());
        return nullptr;
    }
}

// Callers asking for one name share a single mutable mixer, so a change made through one pointer
// shows through the others. The name may contain slashes: AudioMixerGroupNaming cuts "a/b/Master"
// at the last one and asks for "a/b".
std::shared_ptr<AudioMixer> AudioLibrary::LoadMixer(std::string_view name) {
    if (auto found = _mixers.find(name); found != _mixers.end()) return found->second;
    std::string key(name);
    try {
        if (key.empty()) throw std::invalid_argument("no name");
        JSON::JSONNodePtr root = JSON::JSONNode::Parse(_mixerFolder.ReadText(key + ".json"));
        auto mixer = AudioMixer::FromJSON(key, *root);
        _mixers.emplace(key, mixer);
        return mixer;
    } catch (const std::exception& e) {
        Log::Errorf("audio mixer '{}': {}", key, e.what());
        return nullptr;
    }
}

void AudioLibrary::RegisterClip(AudioClipPtr clip) {
    // Replaces an earlier entry of that name; pointers already handed out keep the old clip alive.
    if (clip) _clips[clip->Name()] = std::move(clip);
}

void AudioLibrary::RegisterMixer(std::shared_ptr<AudioMixer> mixer) {
    if (mixer) _mixers[mixer->Name()] = std::move(mixer);
}

}  // namespace platform

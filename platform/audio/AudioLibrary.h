#pragma once
// Audio clips and mixers by name from the content folder, read once and shared from then on: `audio/<name>.json`
// describes a clip ({"length": 2.5, "channels": 2, "frequency": 44100}; only the length is needed) and
// `audio/mixers/<name>.json` a mixer (see AudioMixer::FromJSON); names are confined to those folders. Code may
// register clips and mixers of its own. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/files/ContentFolder.h"

namespace platform {

class AudioLibrary {
public:
    explicit AudioLibrary(const ContentFolder& content);
    ~AudioLibrary();
    AudioLibrary(const AudioLibrary&) = delete;
    AudioLibrary& operator=(const AudioLibrary&) = delete;

    // The one set with SetCurrent, else a process-wide one over ContentFolder::Locate().
    static AudioLibrary& Current();
    static void SetCurrent(AudioLibrary* library);

    // Null, with an error line naming it and the fault, when missing or malformed (names that would leave
    // their folder included). Failures are not kept.
    AudioClipPtr LoadClip(std::string_view name);
    std::shared_ptr<AudioMixer> LoadMixer(std::string_view name);
    // Replace one of the same name.
    void RegisterClip(AudioClipPtr clip);
    void RegisterMixer(std::shared_ptr<AudioMixer> mixer);

private:
    Folder _clipFolder;   // audio/: clip names cannot leave it
    Folder _mixerFolder;  // audio/mixers/
    std::map<std::string, AudioClipPtr, std::less<>> _clips;
    std::map<std::string, std::shared_ptr<AudioMixer>, std::less<>> _mixers;
};

}  // namespace platform

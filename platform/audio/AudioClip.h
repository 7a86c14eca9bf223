#pragma once
// A sound as the audio model sees it: a name, a length in seconds, channels and sample rate. No samples are kept:
// sources only play it as time. Clips are assets shared by sources and the code that swaps them
// (std::shared_ptr<const AudioClip>).

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    // Throws std::invalid_argument unless the length is finite and not negative and channels and frequency are
    // positive.
    AudioClip(std::string name, float length, int channels = 2, int frequency = kDefaultFrequency);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    int64_t Samples() const;

private:
    std::string _name;
    float _length;
    int _channels;
    int _frequency;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform

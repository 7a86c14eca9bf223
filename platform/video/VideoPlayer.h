#pragma once
// A video player kept as state, as a component: its source (an address or a local file), looping, the mute of each
// direct audio track, the aspect ratio, the audio output and the render texture it plays into. It decodes nothing:
// preparing is asynchronous and its outcome comes from the current VideoBackend, polled once a frame, which also hears
// every command (so a test double can record them).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/reflect/EnumNames.h"
#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;
class RenderTexture;
class VideoPlayer;

enum class VideoSource { VideoClip, Url };
enum class VideoAspectRatio { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };
enum class VideoAudioOutputMode { None, AudioSource, Direct, APIOnly };

// Where preparation outcomes come from. The default one prepares at once when the source is an http(s)
// address or an existing local file, and fails otherwise.
class VideoBackend {
public:
    enum class Outcome { Pending, Prepared, Failed };

    virtual ~VideoBackend() = default;
    // Every command a player is given, by name ("Stop", "Prepare", "Play", "Pause", "Frame 0", "TargetTexture set",
    // "TargetTexture cleared").
    virtual void Command(const VideoPlayer& player, const std::string& command) = 0;
    // Asked at Prepare (`framesWaited` 0) and then once a frame while the player is preparing (1 on the next frame).
    virtual Outcome PollPrepare(const VideoPlayer& player, int64_t framesWaited) = 0;

    // The backend players use; the default one while none is set.
    static VideoBackend& Current();
    static void SetCurrent(std::shared_ptr<VideoBackend> backend);
};

class VideoPlayer : public Behaviour {
public:
    static constexpr const char* kPrepareFailed = "The video cannot be prepared: ";

    static void Reflect(TypeBuilder<VideoPlayer>& type);

    VideoSource source = VideoSource::Url;
    // An http(s) address, or a path of a local file.
    std::string url;
    bool isLooping = false;
    bool playOnAwake = true;
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitVertically;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;

    void SetDirectAudioMute(uint16_t track, bool mute) { _muted[track] = mute; }
    bool GetDirectAudioMute(uint16_t track) const;

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    // An empty pointer clears the target.
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);

    void Stop();
    // Starts an asynchronous preparation of the current source; IsPrepared turns true when the backend says so.
    void Prepare();
    // Plays; prepares first when not prepared.
    void Play();
    void Pause();
    int64_t Frame() const { return _frame; }
    void SetFrame(int64_t frame);

    bool IsPrepared() const { return _prepared; }
    bool IsPlaying() const { return _playing; }
    bool IsPreparing() const { return _preparing; }

    // Called when a preparation fails, with the reason.
    std::function<void(const std::string&)> errorReceived;

protected:
    void OnFrame() override;

private:
    void Send(const std::string& command) const;
    void PollPrepare();

    std::map<uint16_t, bool> _muted;
    std::shared_ptr<RenderTexture> _target;
    int64_t _frame = 0;
    int64_t _framesPreparing = 0;
    bool _prepared = false;
    bool _preparing = false;
    bool _playing = false;
    bool _playWhenPrepared = false;
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::VideoAspectRatio> {
    static constexpr platform::EnumEntry<platform::VideoAspectRatio> Entries[] = {
        {platform::VideoAspectRatio::NoScaling, "NoScaling"},
        {platform::VideoAspectRatio::FitVertically, "FitVertically"},
        {platform::VideoAspectRatio::FitHorizontally, "FitHorizontally"},
        {platform::VideoAspectRatio::FitInside, "FitInside"},
        {platform::VideoAspectRatio::FitOutside, "FitOutside"},
        {platform::VideoAspectRatio::Stretch, "Stretch"}};
};

template <>
struct platform::EnumNames<platform::VideoAudioOutputMode> {
    static constexpr platform::EnumEntry<platform::VideoAudioOutputMode> Entries[] = {
        {platform::VideoAudioOutputMode::None, "None"},
        {platform::VideoAudioOutputMode::AudioSource, "AudioSource"},
        {platform::VideoAudioOutputMode::Direct, "Direct"},
        {platform::VideoAudioOutputMode::APIOnly, "APIOnly"}};
};

template <>
struct platform::EnumNames<platform::VideoSource> {
    static constexpr platform::EnumEntry<platform::VideoSource> Entries[] = {
        {platform::VideoSource::VideoClip, "VideoClip"}, {platform::VideoSource::Url, "Url"}};
};

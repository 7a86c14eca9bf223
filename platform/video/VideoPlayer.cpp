/*
 * Drives playback from a few flags: a play request on an unprepared player is remembered, the
 * backend is polled at once and then on each frame while preparing, and success turns the
 * remembered request into playing. Commands are announced to the backend before the player's own
 * state changes, so a backend that looks at the player then sees the old state. The backend sits
 * in one process-wide slot and is looked up for each command and poll, so a replacement takes
 * effect from the next one.
 */
#include "platform/video/VideoPlayer.h"

#include <filesystem>
#include <system_error>

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderTexture.h"

namespace platform {
namespace {

// Prepares what could be played: an http(s) address (streamed) or a local file that exists.
class HeadlessVideoBackend : public VideoBackend {
public:
    void Command(const VideoPlayer&, const std::string&) override {}
    Outcome PollPrepare(const VideoPlayer& player, int64_t) override {
        const std::string& url = player.url;
        // Position 0 makes rfind a prefix test; an address further into the text does not count.
        if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) return Outcome::Prepared;
        std::error_code error;
        // The error_code overload returns false where the other would throw, so a path that cannot
        // be examined is a failed preparation.
        return !url.empty() && std::filesystem::is_regular_file(url, error) ? Outcome::Prepared : Outcome::Failed;
    }
};

std::shared_ptr<VideoBackend>& CurrentBackend() {
    static std::shared_ptr<VideoBackend> backend;
    return backend;
}

}  // namespace

VideoBackend& VideoBackend::Current() {
    static HeadlessVideoBackend headless;
    const std::shared_ptr<VideoBackend>& current = CurrentBackend();
    return current ? *current : headless;
}

void VideoBackend::SetCurrent(std::shared_ptr<VideoBackend> backend) {
    CurrentBackend() = std::move(backend);
}

void VideoPlayer::Reflect(TypeBuilder<VideoPlayer>& type) {
    type.Field("source", &VideoPlayer::source)
        .Field("url", &VideoPlayer::url)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("aspectRatio", &VideoPlayer::aspectRatio)
        .Field("audioOutputMode", &VideoPlayer::audioOutputMode);
}

bool VideoPlayer::GetDirectAudioMute(uint16_t track) const {
    const auto found = _muted.find(track);
    return found != _muted.end() && found->second;
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    Send(texture ? "TargetTexture set" : "TargetTexture cleared");
    _target = std::move(texture);
}

void VideoPlayer::Stop() {
    Send("Stop");
    _playing = false;
    _prepared = false;
    _preparing = false;
    _playWhenPrepared = false;
    _frame = 0;
}

void VideoPlayer::Prepare() {
    Send("Prepare");
    if (_prepared || _preparing) return;
    _preparing = true;
    _framesPreparing = 0;
    PollPrepare();
}

void VideoPlayer::Play() {
    Send("Play");
    if (_prepared) {
        _playing = true;
        return;
    }
    _playWhenPrepared = true;
    // A preparation already under way keeps its frame count; only the wish to play is added to it.
    if (!_preparing) {
        _preparing = true;
        _framesPreparing = 0;
        PollPrepare();
    }
}

void VideoPlayer::Pause() {
    Send("Pause");
    _playing = false;
    _playWhenPrepared = false;
}

void VideoPlayer::SetFrame(int64_t frame) {
    Send("Frame " + std::to_string(frame));
    // The backend hears the raw number, the player keeps a clamped one: -5 is sent as "Frame -5"
    // and stored as 0.
    _frame = frame < 0 ? 0 : frame;
}

void VideoPlayer::OnFrame() {
    // Advanced before the poll, so a player that becomes ready in this call first moves on in the
    // next one.
    if (_playing) ++_frame;
    if (!_preparing) return;
    ++_framesPreparing;
    PollPrepare();
}

void VideoPlayer::PollPrepare() {
    switch (VideoBackend::Current().PollPrepare(*this, _framesPreparing)) {
        case VideoBackend::Outcome::Pending:
            return;
        case VideoBackend::Outcome::Prepared:
            _preparing = false;
            _prepared = true;
            if (_playWhenPrepared) _playing = true;
            _playWhenPrepared = false;
            return;
        case VideoBackend::Outcome::Failed:
            _preparing = false;
            _playWhenPrepared = false;
            // Called after the flags are cleared, so a handler that calls Prepare or Play starts a
            // new preparation.
            if (errorReceived) errorReceived(kPrepareFailed + url);
            return;
    }
}

void VideoPlayer::Send(const std::string& command) const {
    VideoBackend::Current().Command(*this, command);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::VideoPlayer);

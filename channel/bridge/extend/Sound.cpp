/*
 * Keeps a hold count and one saved pause flag per run, and reaches the output through
 * SoundOutput::Current at each step.
 */
#include "channel/bridge/extend/Sound.h"

#include "channel/bridge/extend/SoundOutput.h"
#include "platform/loop/RunState.h"

namespace Zq::Extend {
namespace {

struct SoundState {
    bool audioListennerPause = true;
    int holds = 0;
};

SoundState& State() {
    static platform::RunState<SoundState> state;
    return state.Get();
}

void Hold() {
    SoundState& state = State();
    // Two SoundMute and two SoundOpen calls take holds through 1, 2, 1, 0: one save, one restore.
    if (state.holds == 0) state.audioListennerPause = SoundOutput::Current().IsPaused();
    ++state.holds;
}

constinit Sound::LogSink s_logSink = nullptr;

void LogLine(const char* text) {
    if (s_logSink) s_logSink("Sound", text);
}

}  // namespace

void Sound::SetLogSink(LogSink sink) {
    s_logSink = sink;
}

void Sound::SoundMute() {
    LogLine("Sound 保存打开广告前，音效状态");
    Hold();
    SoundOutput::Current().SetPaused(true);
}

void Sound::SoundOpen() {
    LogLine("Sound 恢复打开广告前，音效状态");
    SoundState& state = State();
    // Without this the count would fall to -1, and the next Hold would skip its save.
    if (state.holds == 0) return;
    if (--state.holds == 0) SoundOutput::Current().SetPaused(state.audioListennerPause);
}

void Sound::SoundStatus() {
    LogLine("Sound 保存当前，音效状态");
    Hold();
}

void Sound::ReleaseAll() {
    SoundState& state = State();
    if (state.holds == 0) return;
    // Drops, say, 3 holds to 1 so that SoundOpen takes the count to 0 and restores once.
    state.holds = 1;
    SoundOpen();
}

int Sound::HoldCount() {
    return State().holds;
}

bool Sound::audioListennerPause() {
    return State().audioListennerPause;
}

}  // namespace Zq::Extend

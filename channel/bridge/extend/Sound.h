#pragma once
// Saves, mutes and restores the game's sound around adverts. Holds nest: the pause state is saved only when the
// first hold begins (SoundMute pauses, SoundStatus only saves) and given back only when the last one ends
// (SoundOpen), so an advert that starts while another plays can neither save "paused" as the state to come back
// to nor switch the sound on under the other one. A SoundOpen with no hold open changes nothing. The state belongs
// to the run. Every step logs under the tag "Sound" through CoreManager::Log, which CoreManager registers at start-up
// (it stands on this folder, so this folder cannot name it).

#include <string>

namespace Zq::Extend {

class Sound {
public:
    static constexpr bool USE_AUDIO_LISTENER = true;

    // Saves the current pause state (first hold only) and pauses the sound.
    static void SoundMute();
    // Ends one hold; the last one puts the saved pause state back.
    static void SoundOpen();
    // Saves the current pause state (first hold only) without changing it.
    static void SoundStatus();
    // Ends every hold at once (an advert end that leaves nothing waiting) and puts the saved state back.
    static void ReleaseAll();

    // How many holds are open.
    static int HoldCount();
    // The pause state saved by the first hold (true before any).
    static bool audioListennerPause();

    using LogSink = void (*)(const std::string& tag, const std::string& text);
    static void SetLogSink(LogSink sink);
};

}  // namespace Zq::Extend

/*
 * Steps a host through frames of 1/60 s and checks how audio sources, the listener, mixers and the
 * clip library respond. The fixture makes its own output and library current before it adds a
 * source, and content comes from JSON written into a temporary folder. Play time and mixer
 * transitions are measured in frames stepped, and refused or faulty requests are read back from a
 * captured log. The last test leaves the fixture out, so that it works on the output shared by the
 * whole process.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/TemporaryFolder.h"

using namespace platform;
using platform::testing::TemporaryFolder;
using Call = AudioSource::Call;

namespace {

class AudioTest : public ::testing::Test {
protected:
    // Runs after the members are constructed, so the host already exists when the scene object is
    // created. The fixture keeps a plain pointer to the source and never deletes it.
    void SetUp() override {
        AudioOutput::SetCurrent(&_output);
        AudioLibrary::SetCurrent(&_library);
        _source = &SceneObject::Create("Music").AddComponent<AudioSource>();
    }
    // The parent folders come first because opening a file stream does not create them. The
    // temporary stream closes at the end of its statement, so the file is complete before a test
    // loads it.
    void Write(const std::filesystem::path& relative, const std::string& text) {
        std::filesystem::create_directories((_folder / relative).parent_path());
        std::ofstream(_folder / relative) << text;
    }

    // Members are constructed in this order and destroyed in reverse: the library needs the
    // folder's path, and the host goes away before the library and the output.
    TemporaryFolder _folder;
    AudioOutput _output;
    AudioLibrary _library{ContentFolder(_folder.Path())};
    Host _host;
    AudioSource* _source = nullptr;
    // 0.5 s: 30 frames of 1/60 s.
    AudioClipPtr _tune = std::make_shared<AudioClip>("tune", 0.5f);
};

TEST_F(AudioTest, PlayTimeRunsWithTheFrameOnRealTimeAndEndsOrWraps) {
    struct Case {
        const char* what;
        bool loop;
        float pitch;
        double timeScale;
        int frames;
        bool playing;
        float time;
    };
    // Play time is frames / 60 times the pitch: 15 frames give 0.25 s, and 6 frames at pitch 2
    // give 0.2 s. The 31st frame passes the 0.5 s end, which stops the source and puts its time at
    // 0. With looping, 36 frames are 0.6 s, which wraps to 0.1 s.
    const Case cases[] = {
        {"half way", false, 1, 1, 15, true, 0.25f},
        {"paced by the pitch", false, 2, 1, 6, true, 0.2f},
        {"deaf to the time scale", false, 1, 0, 12, true, 0.2f},
        {"ended", false, 1, 1, 31, false, 0},
        {"wrapped", true, 1, 1, 36, true, 0.1f},
    };
    // One source serves the whole table, so each row sets the scale, loop and pitch again, and
    // SetClip and Play must together restart the time at 0.
    for (const Case& c : cases) {
        _host.SetTimeScale(c.timeScale);
        _source->SetClip(_tune);
        _source->SetLoop(c.loop);
        _source->SetPitch(c.pitch);
        _source->Play();
        _host.StepFrames(c.frames);
        EXPECT_EQ(_source->IsPlaying(), c.playing) << c.what;
        EXPECT_NEAR(_source->Time(), c.time, 1e-4) << c.what;
    }
}

TEST_F(AudioTest, PausesKeepTheTimeAndTheListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    auto& effect = SceneObject::Create("Effect").AddComponent<AudioSource>();
    for (AudioSource* source : {_source, &effect}) {
        source->SetClip(_tune);
        source->Play();
    }
    effect.SetIgnoreListenerPause(true);
    _host.StepFrames(6);
    _source->Pause();
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_TRUE(_source->IsPaused());
    // The paused source stays at 0.1 s while the effect runs on to 0.2 s.
    _host.StepFrames(6);
    EXPECT_NEAR(_source->Time(), 0.1f, 1e-4);
    _source->UnPause();
    AudioListener::SetPause(true);
    EXPECT_TRUE(_output.IsPaused());
    _host.StepFrames(6);
    // A source held by the listener still counts as playing; its own Pause, above, made IsPlaying
    // false.
    EXPECT_TRUE(_source->IsPlaying());
    EXPECT_NEAR(_source->Time(), 0.1f, 1e-4);
    // The effect ran through the three spells of 6 frames so far: 18 / 60 = 0.3 s.
    EXPECT_NEAR(effect.Time(), 0.3f, 1e-4);
    AudioListener::SetPause(false);
    _host.StepFrames(6);
    EXPECT_NEAR(_source->Time(), 0.2f, 1e-4);
    // Volume is clamped, so 1.5 reads back as 1.
    AudioListener::SetVolume(1.5f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
}

TEST_F(AudioTest, CallsAreRecordedAndADisabledSourceRefusesToPlay) {
    _source->SetClip(_tune);
    // Moves off frame 0, so the recorded frames tell something: Play lands on frame 2 and Stop,
    // one step later, on frame 3.
    _host.StepFrames(2);
    _source->Play();
    auto shot = std::make_shared<AudioClip>("coin", 0.1f);
    _source->PlayOneShot(shot, 0.5f);
    _host.StepFrames(1);
    _source->Stop();
    ASSERT_EQ(_source->Calls().size(), 3u);
    EXPECT_EQ(_source->Calls()[0].call, Call::Play);
    EXPECT_EQ(_source->Calls()[0].clip, "tune");
    EXPECT_EQ(_source->Calls()[0].frame, 2);
    EXPECT_EQ(_source->Calls()[1].call, Call::PlayOneShot);
    EXPECT_EQ(_source->Calls()[1].clip, "coin");
    EXPECT_FLOAT_EQ(_source->Calls()[1].volumeScale, 0.5f);
    EXPECT_EQ(_source->Calls()[2].frame, 3);
    EXPECT_EQ(_source->Clip(), _tune) << "a one-shot leaves the clip";

    LogCapture log;
    _source->SetEnabled(false);
    _source->Play();
    EXPECT_FALSE(_source->IsPlaying());
    // Still the one Play from above: a refused call is not recorded.
    EXPECT_EQ(_source->CountOf(Call::Play), 1);
    EXPECT_TRUE(log.Contains("Music: cannot play a disabled audio source", LogLevel::Warning));
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    SceneObject& object = SceneObject::Create("Ambience");
    // Inactive while it is set up, so play-on-awake waits for the activation below, when the
    // source has its clip.
    object.SetActive(false);
    auto& ambience = object.AddComponent<AudioSource>();
    ambience.SetClip(_tune);
    ambience.SetLoop(true);
    EXPECT_FALSE(ambience.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(ambience.IsPlaying());
    _host.StepFrames(6);
    object.SetActive(false);
    EXPECT_FALSE(ambience.IsPlaying());
    // Disabling stops rather than pauses: the 0.1 s played is lost, where Pause would have kept
    // it.
    EXPECT_FLOAT_EQ(ambience.Time(), 0);
    // A new clip stops the old one until the next Play.
    object.SetActive(true);
    ambience.SetClip(std::make_shared<AudioClip>("other", 1.0f));
    EXPECT_FALSE(ambience.IsPlaying());
}

TEST_F(AudioTest, MixerSnapshotsTransitionOverRealTimeAndRecordTheCurrentOne) {
    Write("audio/mixers/main.json", R"({"groups": ["Master", "Music", "FX"], "snapshots": ["Normal", "Muted"]})");
    auto mixer = _library.LoadMixer("main");
    ASSERT_NE(mixer, nullptr);
    // Loading by the same name gives the same mixer, so its current snapshot is shared by those
    // who load it.
    EXPECT_EQ(_library.LoadMixer("main"), mixer);
    EXPECT_EQ(mixer->CurrentSnapshot()->Name(), "Normal");
    EXPECT_EQ(mixer->FindMatchingGroups("Mu").size(), 1u);
    _source->SetOutputGroup(mixer->FindGroup("Music"));
    EXPECT_EQ(&_source->OutputGroup()->Mixer(), mixer.get());

    std::shared_ptr<AudioMixerSnapshot> muted = mixer->FindSnapshot("Muted");
    _host.SetTimeScale(0);
    _host.StepFrames(3);
    // The current snapshot changes at once and only the transition takes time. 0.5 s is 30 frames,
    // so it is still under way after 29 and over after 31, even with the time scale at 0.
    muted->TransitionTo(0.5f);
    EXPECT_EQ(mixer->CurrentSnapshot(), muted);
    EXPECT_TRUE(mixer->IsTransitioning());
    ASSERT_EQ(mixer->Transitions().size(), 1u);
    EXPECT_EQ(mixer->Transitions()[0].snapshot, "Muted");
    EXPECT_FLOAT_EQ(mixer->Transitions()[0].seconds, 0.5f);
    _host.StepFrames(29);
    EXPECT_TRUE(mixer->IsTransitioning());
    _host.StepFrames(2);
    EXPECT_FALSE(mixer->IsTransitioning());

    LogCapture log;
    auto other = AudioMixer::Create("other");
    mixer->TransitionToSnapshot(*other->FindSnapshot("Snapshot"), 1);
    EXPECT_EQ(mixer->CurrentSnapshot(), muted);
    EXPECT_TRUE(log.Contains("snapshot 'Snapshot' belongs to mixer 'other'", LogLevel::Warning));
}

TEST_F(AudioTest, ClipsAndMixersComeFromContentByNameAndFaultsAreReported) {
    Write("audio/bgm_classic.json", R"({"length": 92.5, "frequency": 22050})");
    Write("audio/broken.json", R"({"length": -1})");
    Write("audio/mixers/twice.json", R"({"groups": ["A", "A"]})");
    AudioClipPtr clip = AudioLibrary::Current().LoadClip("bgm_classic");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), 92.5f);
    // Length times frequency: 92.5 * 22050 = 2039625.
    EXPECT_EQ(clip->Samples(), 2039625);
    EXPECT_EQ(_library.LoadClip("bgm_classic"), clip);
    // A registered clip is found by its name without a file in the content folder.
    _library.RegisterClip(_tune);
    EXPECT_EQ(_library.LoadClip("tune"), _tune);

    LogCapture log;
    // A bad length, a missing file and a repeated group name each give null and an error in the
    // log instead of an exception.
    EXPECT_EQ(_library.LoadClip("broken"), nullptr);
    EXPECT_EQ(_library.LoadClip("missing"), nullptr);
    EXPECT_EQ(_library.LoadMixer("twice"), nullptr);
    EXPECT_TRUE(log.Contains("audio clip 'broken': the length must be", LogLevel::Error));
    EXPECT_TRUE(log.Contains("audio clip 'missing'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("the name 'A' is empty or repeated", LogLevel::Error));
}

// Without an output of its own, a run uses the process-wide one; what a run left paused or turned down is not what
// the next run (a new host) starts with.
TEST(AudioOutputRuns, ANewRunFindsTheSharedOutputOnAtFullVolume) {
    {
        Host earlier;
        AudioListener::SetPause(true);
        AudioListener::SetVolume(0.2f);
        // The listener's settings land on the process-wide output, as no other has been made
        // current here.
        EXPECT_TRUE(AudioOutput::Current().IsPaused());
    }
    Host later;
    EXPECT_FALSE(AudioOutput::Current().IsPaused());
    EXPECT_FLOAT_EQ(AudioOutput::Current().Volume(), 1);
}

}  // namespace

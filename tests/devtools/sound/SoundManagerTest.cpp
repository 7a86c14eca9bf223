/*
 * Plays clips from the fixture's categories and follows the resulting sources through muting,
 * pausing, stopping, a change of clip and removal from the registry. Playing goes through static
 * calls of SoundManagerComponent, which find clips, mixer groups and snapshots in the component
 * held by Instance. The source is then handled through SoundManager, whose registry, mute state
 * and active snapshot are static and so shared by the sources. Clips that end, destroyed objects
 * and the mute button need the host to be stepped before the result can be checked.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "devtools/sound/MuteButtonComponent.h"
#include "tests/devtools/sound/SoundFixture.h"

namespace devtoolstest {
namespace {

using sound::OrvaneAudioSource;
using sound::SoundManager;
using sound::SoundManagerComponent;

// A category with several clips needs an exact id, case included. With one clip the id is ignored,
// and an empty or unknown category gives no clip and no error.
TEST_F(SoundTest, ClipLookUpFollowsTheCategorysSize) {
    struct Case {
        const char* key;
        const char* id;
        const char* expected;  // "" no clip, "*" any of the category, "!" throws
    };
    const Case cases[] = {
        {"Three", "", "*"}, {"Three", "B", "B"}, {"Three", "D", "!"}, {"Jumps", "Other", "Jump"}, {"Jumps", "", "Jump"},
        {"Empty", "", ""},  {"Empty", "A", ""},  {"Missing", "", ""}, {"three", "", ""},          {"Three", "b", "!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "/" + c.id);
        const std::string expected = c.expected;
        if (expected == "!") {
            try {
                SoundManagerComponent::GetIdentifiedClip(c.key, c.id);
                ADD_FAILURE() << "no error";
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "INVALID AUDIO CLIP ID");
            }
            continue;
        }
        auto clip = SoundManagerComponent::GetIdentifiedClip(c.key, c.id);
        if (expected.empty()) {
            EXPECT_FALSE(clip);
        } else if (expected == "*") {
            ASSERT_TRUE(clip);
            EXPECT_TRUE(clip->ID == "A" || clip->ID == "B" || clip->ID == "C");
        } else {
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->ID, expected);
        }
    }
    // Calls made one after another still spread over the category.
    std::set<std::string> drawn;
    // If the draws are even and independent, 30 of them miss one of the three clips about 3 *
    // (2/3)^30 of the time, roughly 1 in 64,000.
    for (int i = 0; i < 30; ++i) drawn.insert(SoundManagerComponent::GetIdentifiedClip("Three")->ID);
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(SoundTest, UnknownIdsLogTheirTextAndPlayOrChangeNothing) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* text;
    };
    // One known source plays first, so the checks after the loop can tell that the failed calls
    // neither registered another nor restarted this one.
    OrvaneAudioSource& music = Play("Music");
    const Case cases[] = {
        {"mixer", [] { EXPECT_EQ(SoundManagerComponent::Play("Fx", "", nullptr, "Nope"), nullptr); },
         "[zorbel]: INVALID AUDIO MIXER ID"},
        {"category", [] { EXPECT_EQ(SoundManagerComponent::Play("Nope"), nullptr); },
         "[zorbel]: INVALID AUDIO CLIP KEY"},
        {"empty category", [] { EXPECT_EQ(SoundManagerComponent::Play("Empty"), nullptr); },
         "[zorbel]: INVALID AUDIO CLIP KEY"},
        {"snapshot", [] { SoundManagerComponent::ChangeSnapshot("Nope", 1); }, "[zorbel]: INVALID AUDIO SNAPSHOT ID"},
        {"new audio", [&] { SoundManagerComponent::ChangeAudioOn(music, "Nope"); }, "[zorbel]: INVALID AUDIO CLIP KEY"},
    };
    for (const Case& c : cases) {
        // Three of the cases share one text, so each count must start from an empty log.
        log.Clear();
        c.call();
        EXPECT_EQ(log.Count(c.text), 1u) << c.what;
    }
    EXPECT_EQ(SoundManager::RegisteredSources().size(), 1u);
    EXPECT_EQ(mixer->CurrentSnapshot()->Name(), "Normal");
    EXPECT_FALSE(SoundManager::ActiveSnapshot());
    EXPECT_EQ(music.AudioSource->CountOf(platform::AudioSource::Call::Play), 1);
}

TEST_F(SoundTest, TheComponentCreatedLastServesTheLookUps) {
    auto& other = platform::SceneObject::Create("Other").AddComponent<SoundManagerComponent>();
    other.AudioClips = {{"Only", {Clip("Solo", 1, sound::SoundType::FX)}}};
    EXPECT_EQ(SoundManagerComponent::Instance.Get(), &other);
    EXPECT_EQ(SoundManagerComponent::GetIdentifiedClip("Only")->ID, "Solo");
    // The fixture's component has "Fx", but look-ups do not fall back to it.
    EXPECT_FALSE(SoundManagerComponent::GetIdentifiedClip("Fx"));
    // Destroying the newest component leaves Instance empty. It does not return to the fixture's
    // component, which still exists, and so Play gives null.
    other.Object().DestroyImmediate();
    EXPECT_FALSE(SoundManagerComponent::Instance);
    EXPECT_EQ(SoundManagerComponent::Play("Fx"), nullptr);
}

TEST_F(SoundTest, TheIdJoinsPrefixGroupAndClipWithoutSeparators) {
    OrvaneAudioSource& grouped = Play("Jumps", "", "SFX");
    // The underscore belongs to the prefix; "SFX" and "Jump" follow directly. The clip's id is
    // used, not the category "Jumps", and without a group that part is empty.
    EXPECT_EQ(grouped.ID, "OrvaneAudioSource_SFXJump");
    EXPECT_EQ(grouped.Object().Name(), grouped.ID);
    EXPECT_EQ(grouped.AudioSource->OutputGroup(), mixer->FindGroup("SFX"));
    EXPECT_EQ(Play("Jumps").ID, "OrvaneAudioSource_Jump");
}

TEST_F(SoundTest, MuteFXMutesTheEffectsOnlyAndANewEffectStartsMuted) {
    OrvaneAudioSource& fx1 = Play("Three");
    OrvaneAudioSource& fx2 = Play("Jumps");
    OrvaneAudioSource& music = Play("Music");
    SoundManager::MuteFX();
    EXPECT_TRUE(fx1.IsMuted && fx1.AudioSource->IsMuted());
    EXPECT_TRUE(fx2.AudioSource->IsMuted());
    EXPECT_FALSE(music.AudioSource->IsMuted());
    // Started after MuteFX: the manager remembers the mute and applies it to a new effect, while
    // new music stays audible.
    EXPECT_TRUE(Play("Fx").AudioSource->IsMuted());
    EXPECT_FALSE(Play("Music").AudioSource->IsMuted());

    SoundManager::UnMuteAll();
    EXPECT_FALSE(fx1.AudioSource->IsMuted());
    EXPECT_FALSE(SoundManager::IsFXMuted());
}

TEST_F(SoundTest, FlushStopsEverySourceOfBothTypesAndRunsEachCallback) {
    int ended = 0;
    // Refs, not plain references, since the objects are gone by the end and a Ref then tests
    // false.
    std::vector<platform::Ref<OrvaneAudioSource>> sources;
    for (const char* category : {"Music", "Fx", "Music", "Three"}) {
        OrvaneAudioSource& source = Play(category);
        source.OnEnd = [&ended](OrvaneAudioSource&) { ++ended; };
        sources.emplace_back(source);
    }
    SoundManager::Flush();
    // Checked before any frame runs: the callbacks and the removal from the registry happen inside
    // Flush, while the objects are checked to be gone a frame later.
    EXPECT_EQ(ended, 4);
    EXPECT_TRUE(SoundManager::RegisteredSources().empty());
    host().StepFrames(1);
    for (const auto& source : sources) EXPECT_FALSE(source);
    // Stopping again is a no-op on a source already gone from the registry.
    EXPECT_EQ(log.Count("AUDIO SOURCE IS NOT REGISTERED"), 0u);
}

TEST_F(SoundTest, AClipThatEndsByItselfIsStoppedWithinTheCheckIntervalOnce) {
    int ended = 0;
    double endedAt = 0;
    OrvaneAudioSource& drum = Play("Fx");
    const double start = host().UnscaledTime();
    drum.OnEnd = [&](OrvaneAudioSource&) {
        ++ended;
        endedAt = host().UnscaledTime();
    };
    platform::Ref<OrvaneAudioSource> ref(drum);
    host().StepSeconds(1.5);
    EXPECT_EQ(ended, 1);
    EXPECT_GE(endedAt - start, 0.5);
    // Clip length, check interval and one frame: 0.5 + 0.34 + 0.0167, about 0.857 s. The end is
    // noticed by a periodic check, hence two bounds instead of one exact time.
    EXPECT_LE(endedAt - start, 0.5 + 0.34 + 1.0 / 60);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(SoundManager::RegisteredSources().empty());
}

TEST_F(SoundTest, DestroyingItsObjectStopsTheSourceOnce) {
    int ended = 0;
    OrvaneAudioSource& music = Play("Music");
    music.OnEnd = [&ended](OrvaneAudioSource& source) {
        ++ended;
        source.Stop();  // a second stop from the callback changes nothing
    };
    music.Object().Destroy();
    host().StepFrames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(SoundManager::RegisteredSources().empty());
    EXPECT_EQ(log.Count("AUDIO SOURCE IS NOT REGISTERED"), 0u);
}

TEST_F(SoundTest, PauseThenResumeContinuesWhereItWasAndAPausedSourceIsNotTakenForEnded) {
    OrvaneAudioSource& music = Play("Music");
    host().StepSeconds(1);
    SoundManager::Pause(music);
    const float at = music.AudioSource->Time();
    EXPECT_GT(at, 0.9f);
    host().StepSeconds(2);  // the end watcher runs meanwhile
    // Stops the test if the watcher took the pause for an end, because music would then refer to a
    // destroyed object.
    ASSERT_TRUE(SoundManager::IsSourceRegistered(music));
    EXPECT_FALSE(music.IsStopped);
    EXPECT_EQ(music.AudioSource->Time(), at);

    SoundManager::Resume(music);
    EXPECT_TRUE(music.AudioSource->IsPlaying());
    host().StepSeconds(0.5);
    EXPECT_GT(music.AudioSource->Time(), at + 0.4f);
}

TEST_F(SoundTest, ResumeLeavesAPlayingSourceAloneAndRegisteredOnce) {
    OrvaneAudioSource& music = Play("Music");
    host().StepSeconds(1);
    const float at = music.AudioSource->Time();
    SoundManager::Resume(music);
    EXPECT_EQ(music.AudioSource->Time(), at);
    EXPECT_EQ(music.AudioSource->CountOf(platform::AudioSource::Call::Play), 1);
    EXPECT_EQ(SoundManager::RegisteredSources().size(), 1u);

    // One that has stopped playing without being stopped plays again from the start.
    music.AudioSource->Stop();
    SoundManager::Resume(music);
    EXPECT_TRUE(music.AudioSource->IsPlaying());
    EXPECT_EQ(SoundManager::RegisteredSources().size(), 1u);
}

TEST_F(SoundTest, OperationsOnAnUnregisteredSourceWarnExceptResume) {
    OrvaneAudioSource& music = Play("Music");
    SoundManager::Stop(music);
    host().StepFrames(1);
    auto& loose = platform::SceneObject::Create("Loose").AddComponent<OrvaneAudioSource>();
    loose.Init(Clip("Loose", 1, sound::SoundType::FX), nullptr, nullptr, {});
    log.Clear();
    SoundManager::Pause(loose);
    SoundManager::Stop(loose);
    SoundManager::Resume(loose);
    // Two warnings, from Pause and Stop. Resume adds none, and it does not start the clip either.
    EXPECT_EQ(log.Count("[zorbel]: AUDIO SOURCE IS NOT REGISTERED"), 2u);
    EXPECT_FALSE(loose.AudioSource->IsPlaying());
}

TEST_F(SoundTest, FilteredOperationsReturnTheMatchingSourcesInRegistryOrder) {
    // Played first, so it stands ahead of both music sources in the registry and the filter has to
    // skip it.
    OrvaneAudioSource& fx = Play("Fx");
    OrvaneAudioSource& theme = Play("Music", "Theme");
    OrvaneAudioSource& menu = Play("Music", "Menu");
    auto isMusic = [](OrvaneAudioSource& s) { return s.Clip.Type == sound::SoundType::Music; };
    auto paused = SoundManager::Pause(isMusic);
    ASSERT_EQ(paused.size(), 2u);
    EXPECT_EQ(paused[0].Get(), &theme);
    EXPECT_EQ(paused[1].Get(), &menu);
    EXPECT_TRUE(theme.IsPaused && menu.IsPaused && !fx.IsPaused);
    EXPECT_EQ(SoundManager::Stop(isMusic).size(), 2u);
    EXPECT_EQ(SoundManager::RegisteredSources().size(), 1u);
}

TEST_F(SoundTest, ChangeAudioOnMovesTheSourceToTheNewTypeAndKeepsItsIdAndMute) {
    OrvaneAudioSource& source = Play("Fx");
    SoundManager::MuteFX();
    SoundManagerComponent::ChangeAudioOn(source, "Music", "Menu");
    EXPECT_EQ(source.Clip.ID, "Menu");
    EXPECT_EQ(source.AudioSource->Clip()->Name(), "Menu");
    // The id was built from the first clip and stays, so it still names Drum while the source
    // holds Menu.
    EXPECT_EQ(source.ID, "OrvaneAudioSource_Drum");
    // Music itself is not muted; the source carries its mute over from when it was an effect.
    // UnMuteFX goes by the current type and so passes it by.
    EXPECT_TRUE(source.AudioSource->IsMuted());
    EXPECT_TRUE(SoundManager::IsSourceRegistered(source));
    SoundManager::UnMuteFX();
    EXPECT_TRUE(source.AudioSource->IsMuted()) << "no longer an effect";
}

TEST_F(SoundTest, ChangeSnapshotTransitionsTheMixerAndKeepsTheActiveOne) {
    SoundManagerComponent::ChangeSnapshot("TEST", 15);
    // No frame has run, so the target snapshot is current at once, not when the 15 s transition is
    // over.
    EXPECT_EQ(mixer->CurrentSnapshot()->Name(), "TEST");
    ASSERT_FALSE(mixer->Transitions().empty());
    EXPECT_EQ(mixer->Transitions().back().seconds, 15);
    ASSERT_TRUE(SoundManager::ActiveSnapshot());
    EXPECT_EQ(SoundManager::ActiveSnapshot()->ID, "TEST");
}

TEST_F(SoundTest, AMuteButtonForBothShowsMutedOnlyWhenBothAre) {
    auto& button = platform::SceneObject::Create("Mute").AddComponent<sound::MuteButtonComponent>();
    button.ActiveMute = sound::MuteType::All;
    SoundManager::MuteMusic();
    // The button takes over the mute state on a frame, so it is read after one. Music alone is
    // muted here, which is not enough for All.
    host().StepFrames(1);
    EXPECT_FALSE(button.IsMute);
    button.OnClick();  // not muted: mutes both
    EXPECT_TRUE(SoundManager::IsFXMuted() && SoundManager::IsMusicMuted());
    host().StepFrames(1);
    EXPECT_TRUE(button.IsMute);
    button.OnClick();
    EXPECT_FALSE(SoundManager::IsFXMuted() || SoundManager::IsMusicMuted());
}

}  // namespace
}  // namespace devtoolstest

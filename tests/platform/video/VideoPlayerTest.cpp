/*
 * Checks VideoPlayer against a scripted backend that decides, per url, when a preparation
 * completes or fails. The fixture makes that backend the current one, each test creates players
 * through Player, and time passes only where a test steps the host's frames. The last test drops
 * the scripted backend to check the default one.
 */
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderTexture.h"
#include "platform/scene/SceneObject.h"
#include "platform/video/ScriptedVideoBackend.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using platform::ScriptedVideoBackend;
using platform::VideoPlayer;

class VideoPlayerTest : public platform::testing::RuntimeFixture {
protected:
    // Members are initialised before this body runs, so the backend already exists although it is
    // declared further down.
    VideoPlayerTest() { platform::VideoBackend::SetCurrent(backend); }
    // Runs before the backend member and the base fixture are destroyed, so the static current
    // backend does not carry over into the next test.
    ~VideoPlayerTest() override { platform::VideoBackend::SetCurrent(nullptr); }

    VideoPlayer& Player(const std::string& url) {
        auto& player = platform::SceneObject::Create("Player").AddComponent<VideoPlayer>();
        player.url = url;
        return player;
    }

    std::shared_ptr<ScriptedVideoBackend> backend = std::make_shared<ScriptedVideoBackend>();
};

TEST_F(VideoPlayerTest, PreparationFollowsTheScriptOfItsSource) {
    struct Case {
        const char* name;
        ScriptedVideoBackend::Plan plan;
        int framesStepped;
        bool prepared;
        bool failed;
    };
    // The two At(3) rows pin the boundary: two frames after Prepare the player is still preparing,
    // the third completes it. The first row steps no frame, so its player must be prepared as soon
    // as Prepare returns.
    const Case cases[] = {
        {"at once", ScriptedVideoBackend::At(0), 0, true, false},
        {"after three frames, not yet", ScriptedVideoBackend::At(3), 2, false, false},
        {"after three frames", ScriptedVideoBackend::At(3), 3, true, false},
        {"never", ScriptedVideoBackend::Never(), 50, false, false},
        {"failing", ScriptedVideoBackend::Fail(), 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A url of its own for each row keeps the plans apart in the one backend they share.
        const std::string url = std::string("https://media.example/") + c.name + ".mp4";
        backend->Script(url, c.plan);
        VideoPlayer& player = Player(url);
        std::string error;
        player.errorReceived = [&error](const std::string& why) { error = why; };
        player.Prepare();
        host().StepFrames(c.framesStepped);
        EXPECT_EQ(player.IsPrepared(), c.prepared);
        EXPECT_EQ(!error.empty(), c.failed) << error;
        EXPECT_EQ(player.IsPreparing(), !c.prepared && !c.failed);
    }
}

TEST_F(VideoPlayerTest, EveryCommandIsRecordedAndPlayWaitsForThePreparation) {
    const std::string url = "https://media.example/a.mp4";
    backend->Script(url, ScriptedVideoBackend::At(2));
    VideoPlayer& player = Player(url);
    player.SetDirectAudioMute(0, true);
    player.SetTargetTexture(std::make_shared<platform::RenderTexture>(4, 4));
    player.Stop();
    // Prepare is not called here: Play has to start the preparation itself, and playback begins
    // once the two scripted frames have passed.
    player.Play();
    EXPECT_FALSE(player.IsPlaying()) << "not prepared yet";
    host().StepFrames(2);
    EXPECT_TRUE(player.IsPlaying());
    player.Pause();
    player.SetFrame(0);
    player.SetTargetTexture(nullptr);

    // Play appears once, at the place where it was called, not where playback began. The mute is
    // not in the list; it is checked through its getter, for track 0 and an untouched track 1.
    EXPECT_EQ(backend->CommandsFor(url), (std::vector<std::string>{"TargetTexture set", "Stop", "Play", "Pause",
                                                                   "Frame 0", "TargetTexture cleared"}));
    EXPECT_TRUE(player.GetDirectAudioMute(0));
    EXPECT_FALSE(player.GetDirectAudioMute(1));
    EXPECT_FALSE(player.TargetTexture());
    EXPECT_EQ(player.Frame(), 0);
}

TEST_F(VideoPlayerTest, TheDefaultBackendPreparesAddressesAndExistingFilesOnly) {
    platform::VideoBackend::SetCurrent(nullptr);
    // The content is no real video, so the existence of the file has to be enough for the default
    // backend.
    runtime->Data().WriteText("clip.mp4", "bytes");
    struct Case {
        std::string url;
        bool prepared;
    };
    const Case cases[] = {{"https://media.example/a.mp4", true},
                          {(folder.Path() / "clip.mp4").string(), true},
                          {(folder.Path() / "missing.mp4").string(), false},
                          {"", false}};
    // No frame is stepped: the default backend must have decided by the time Prepare returns.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        VideoPlayer& player = Player(c.url);
        player.Prepare();
        EXPECT_EQ(player.IsPrepared(), c.prepared);
    }
}

}  // namespace

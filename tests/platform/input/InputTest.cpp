/*
 * Checks how pointer and key events, sent directly or from a JSON script, reach game code frame by
 * frame. Events are queued in the input system, the host steps frames, and the static Input
 * queries answer for the current frame. An observer component writes down what those queries
 * return in each frame, so a test can compare whole sequences. The script tests also cover the
 * accepted form, the error texts and the limit on file size, and the last test runs without any
 * input system.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Host.h"
#include "platform/loop/Time.h"
#include "platform/scene/Behaviour.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/TemporaryFolder.h"

using namespace platform;

namespace {

// What game code saw of the pointer and the back key in one frame, as a short text: "D" down, "H" held, "U" up,
// "B" back pressed, "b" back held, "-" nothing.
class Observer : public Behaviour {
public:
    std::vector<std::string> frames;

protected:
    void OnFrame() override {
        std::string seen;
        if (Input::GetMouseButtonDown(0)) seen += "D";
        if (Input::GetMouseButton(0)) seen += "H";
        if (Input::GetMouseButtonUp(0)) seen += "U";
        if (Input::GetKeyDown(Key::Escape)) seen += "B";
        if (Input::GetKey(Key::Escape)) seen += "b";
        // Idle frames are recorded too, so the length of the list equals the number of frames
        // stepped.
        frames.push_back(seen.empty() ? "-" : seen);
    }
};

class InputTest : public ::testing::Test {
protected:
    InputTest() {
        Device::SetCurrent(&device);
        // A round size keeps the unit conversions easy to check: viewport (0.25, 0.75) is screen
        // (250, 1500).
        device.SetScreenSize(1000, 2000);
        observer = &SceneObject::Create("observer").AddComponent<Observer>();
    }

    std::vector<std::string> Seen() {
        std::vector<std::string> seen = std::move(observer->frames);
        // A vector that was moved from holds unspecified content, so it is cleared before the next
        // frames are added.
        observer->frames.clear();
        return seen;
    }

    platform::testing::TemporaryFolder folder;
    // The declaration order matters: the store needs the folder, the device needs the store, and
    // the input system needs the host. Destruction runs the other way round.
    KeyValueStore store{folder / "prefs.db"};
    Device device{store};
    Host host;
    InputSystem input{host};
    Observer* observer;
};

using Frames = std::vector<std::string>;

}  // namespace

TEST_F(InputTest, ATapIsDownInOneFrameAndUpInTheNext) {
    input.Tap({100, 200});
    host.StepFrames(3);
    EXPECT_EQ(Seen(), (Frames{"DH", "U", "-"}));
    EXPECT_EQ(Input::MousePosition(), glm::vec3(100, 200, 0));
    // 100 of 1000 across and 200 of 2000 up both give 0.1.
    EXPECT_EQ(Input::MouseViewportPosition(), glm::vec3(0.1f, 0.1f, 0));
}

TEST_F(InputTest, EventsCloserThanAFrameWaitSoNoPressIsLost) {
    struct Case {
        const char* label;
        const char* script;
        Frames seen;
    };
    const Case cases[] = {
        {"down and up at once", R"([{"type":"down","x":0.5,"y":0.5},{"type":"up"}])", {"DH", "U", "-"}},
        {"two taps at once",
         R"([{"type":"tap","x":0.5,"y":0.5},{"type":"tap","x":0.5,"y":0.5}])",
         {"DH", "U", "DH", "U", "-"}},
        // Released 0.05 s after the script started: in the third frame.
        {"a held tap", R"([{"type":"tap","x":0.5,"y":0.5,"hold":0.05}])", {"DH", "H", "U", "-"}},
        {"up with nothing down", R"([{"type":"up"}])", {"-", "-"}},
        {"back", R"([{"type":"back"}])", {"Bb", "-"}},
        {"back held", R"([{"type":"back","hold":0.04}])", {"Bb", "b", "-"}},
        {"back while a finger is down", R"([{"type":"down","x":1,"y":1},{"type":"back"}])", {"DHBb", "H"}},
    };
    for (const Case& c : cases) {
        // A case may leave a finger down, as the last one does. Clearing lifts it, the two frames
        // let the release pass, and Seen throws those frames away so they do not count for the
        // next case.
        input.Clear();
        host.StepFrames(2);
        Seen();
        input.Play(InputScript::Parse(c.script));
        // Exactly as many frames as expected entries are stepped; a final "-" therefore shows that
        // nothing was left waiting.
        host.StepFrames(static_cast<int64_t>(c.seen.size()));
        EXPECT_EQ(Seen(), c.seen) << c.label;
    }
}

TEST_F(InputTest, AScriptRunsOnUnscaledTimeInViewportOrScreenUnits) {
    // The events are listed out of order on purpose: the move at 0.1 has to run before the press
    // at 0.5.
    input.Play(InputScript::Parse(R"([
        {"t": 0.5, "type": "down", "x": 0.25, "y": 0.75},
        {"t": 0.1, "type": "move", "x": 10, "y": 20, "units": "screen"},
        {"t": 1.0, "type": "up", "x": 0.5, "y": 0.5}
    ])"));
    host.SetTimeScale(0);  // a paused game still takes taps
    // Only the move at 0.1 is due by now. It sets the position without pressing anything.
    host.StepSeconds(0.2);
    EXPECT_EQ(Input::MousePosition(), glm::vec3(10, 20, 0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // 0.55 seconds have passed in total, beyond the press at 0.5 and short of the release at 1.0.
    host.StepSeconds(0.35);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec3(250, 1500, 0));
    host.StepSeconds(0.5);
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A release may carry a position of its own, which moves the pointer as well.
    EXPECT_EQ(Input::MousePosition(), glm::vec3(500, 1000, 0));
    EXPECT_EQ(input.PendingCount(), 0u);
}

TEST_F(InputTest, TouchesCarryTheirPhaseAndMovement) {
    input.PointerDown({100, 100}, 0);
    input.PointerDown({800, 100}, 3);
    host.StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The index counts the current touches, while fingerId keeps the number the finger was pressed
    // with; here index 1 is finger 3.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);

    input.PointerMove({130, 90}, 0);
    host.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The movement since the previous frame: 130 - 100 and 90 - 100.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, -10));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    input.PointerUp(3);
    host.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // The finger did not move in this frame, so the earlier movement must not be reported again.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0));
    // A lifted finger stays in the list for one frame so that game code can see the end; in the
    // next frame the count drops to 1.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    // Finger 3 is not the mouse.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    host.StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    EXPECT_FALSE(Input::GetMouseButton(1));

    // Clearing lifts every finger in the next frame.
    input.Clear();
    host.StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    host.StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ScriptsThatBreakTheFormAreRefusedWithTheEventNamed) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Events are numbered from 0 in the messages, so the bad second entry is called event 1.
    const Case cases[] = {
        {R"({"type":"tap"})", "a JSON array"},
        {R"([{"type":"tap","x":1,"y":1}, 5])", "input event 1: an event is a JSON object"},
        {R"([{"t":1}])", "input event 0: \"type\" is missing"},
        {R"([{"type":"swipe"}])", "unknown type \"swipe\""},
        {R"([{"type":"tap","x":1}])", "needs both \"x\" and \"y\""},
        {R"([{"type":"down"}])", "this type needs \"x\" and \"y\""},
        {R"([{"type":"tap","x":"1","y":1}])", "\"x\" must be a number"},
        {R"([{"type":"tap","x":1,"y":1,"units":"inches"}])", "unknown units \"inches\""},
        {R"([{"type":"up","t":-1}])", "\"t\" must not be negative"},
        {R"([{"type":"up","finger":10}])", "\"finger\" must be a whole number from 0 to 9"},
        {R"([{"type":"up","finger":1.5}])", "\"finger\" must be a whole number"},
        {R"([{"type":"up","hold":1}])", "only \"tap\" and \"back\" take \"hold\""},
        {R"([{"type":"back","x":1,"y":1}])", "\"back\" takes no position"},
        {R"([{"type":"tap","x":1,"y":1,"tt":1}])", "unknown field \"tt\""},
        // Finite as doubles, not as the single-precision position.
        {R"([{"type":"tap","x":1e308,"y":1}])", "input event 0: \"x\" is out of range"},
        {R"([{"type":"move","x":1,"y":-1e39}])", "input event 0: \"y\" is out of range"},
        {R"([{"type":"click"}])", "\"click\" needs a \"path\""},
        {R"([{"type":"click","path":"UI/Play","x":1,"y":1}])", "\"click\" takes no position"},
        {R"([{"type":"tap","x":1,"y":1,"path":"UI/Play"}])", "only \"click\" takes a \"path\""},
        {R"([{"type":"click","path":5}])", "\"path\" must be a text"},
        {R"([{"type":"tap",)", "input script: "},
    };
    for (const Case& c : cases) {
        try {
            InputScript::Parse(c.script);
            ADD_FAILURE() << "accepted " << c.script;
        } catch (const InputScriptError& error) {
            // Only a part of the message is compared, which leaves the rest of the wording free.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    const InputScript script = InputScript::Parse(R"([{"t":2,"type":"back"},{"t":1,"type":"tap","x":0,"y":0}])");
    ASSERT_EQ(script.Events().size(), 2u);
    // Parsing puts the events in time order: the tap at 1 comes before the back key at 2, although
    // it was written second.
    EXPECT_EQ(script.Events()[0].type, InputEventType::Tap);
    EXPECT_TRUE(InputScript::Parse("[]").Empty());
}

TEST_F(InputTest, AScriptFileIsReadOrItsPathNamed) {
    const auto file = folder / "taps.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream(file) << R"([{"type":"tap","x":0.5,"y":0.5}])";
    input.Play(InputScript::Load(file));
    host.StepFrames(1);
    EXPECT_EQ(Input::MousePosition(), glm::vec3(500, 1000, 0));
    try {
        InputScript::Load(folder / "missing.json");
        ADD_FAILURE();
    } catch (const InputScriptError& error) {
        EXPECT_NE(std::string(error.what()).find("missing.json"), std::string::npos);
    }

    // A script up to the bound is read; one byte more, or a file without end, is refused before it is held whole.
    const auto padded = [&](size_t size) {
        const auto path = folder / ("padded" + std::to_string(size) + ".json");
        // The two brackets and size - 2 spaces make exactly the wanted number of bytes, and spaces
        // after the array are still valid JSON.
        std::ofstream(path) << "[]" << std::string(size - 2, ' ');
        return path;
    };
    EXPECT_TRUE(InputScript::Load(padded(InputScript::kMaxFileBytes)).Empty());
    for (const std::filesystem::path& path :
         {padded(InputScript::kMaxFileBytes + 1), std::filesystem::path("/dev/zero")}) {
        try {
            InputScript::Load(path);
            ADD_FAILURE() << "accepted " << path;
        } catch (const InputScriptError& error) {
            // The number repeats the value of kMaxFileBytes, so the two have to change together.
            EXPECT_NE(std::string(error.what()).find(path.string() + ": it is larger than 16777216 bytes"),
                      std::string::npos)
                << error.what();
        }
    }
}

// Queries fall back to nothing pressed and position zero, so game code can run without input.
// Asking for a touch still throws, since the list is empty.
TEST(InputWithoutSystem, NothingIsPressed) {
    Host host;
    host.StepFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), glm::vec3(0));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

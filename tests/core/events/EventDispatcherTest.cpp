/*
 * Exercises the process-wide EventDispatcher: handlers are registered by event name under a
 * ListenerRef, and a trigger passes one value to each of them, converted to the type that handler
 * asked for. The tests cover ids, conversion, filters, failures, and the two ways a handler
 * leaves: Unlisten by id, or disposal of its handle, which takes effect at the next trigger.
 * Handlers run inside the Trigger call, so results can be checked right after it. Several tests
 * read the dispatcher's log lines, which is why the fixture enables the console tag for them.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/ComponentListenerRef.h"
#include "core/events/EventDispatcher.h"
#include "core/events/ListenerRef.h"
#include "core/log/ZorbelLog.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"

using namespace Orvane::Services::DevTools::Event;
using Orvane::Services::UI::Console::ConsoleTagEnablerObject;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;
using platform::LogCapture;
using platform::LogLevel;

namespace {

// Every test uses event names of its own: the dispatcher is process-wide.
class EventDispatcherTest : public testing::Test {
protected:
    // Log lines of the Zorbel source depend on an enabled tag, and the tests that count lines need
    // them to come through.
    EventDispatcherTest() {
        auto tags = std::make_shared<ConsoleTagEnablerObject>();
        tags->EnableTag(LogSource::Zorbel, true);
        ZorbelLog::SetConsoleTagEnablerObject(tags);
    }
    // The tag object is shared by the whole process, so it is taken out again after each test.
    ~EventDispatcherTest() override { ZorbelLog::SetConsoleTagEnablerObject(nullptr); }

    // Its destructor disposes it, so handlers a test leaves behind, with their references to the
    // test's locals, are dropped instead of called.
    ListenerRef handle;
    std::vector<std::string> calls;
};

TEST_F(EventDispatcherTest, IdsRiseByOneAcrossEventsAndEachRegistrationIsCalled) {
    auto note = [this](int value) { calls.push_back("got " + std::to_string(value)); };
    const int first = EventDispatcher::Listen<int>(handle, "ids.a", note);
    // The counter is shared by all event names: "ids.b" takes the number between the two
    // registrations for "ids.a".
    const int second = EventDispatcher::Listen<int>(handle, "ids.b", note);
    const int third = EventDispatcher::Listen<int>(handle, "ids.a", note);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2);
    EXPECT_EQ(EventDispatcher::Unlisten("ids.a", first), 1);
    EXPECT_GT(EventDispatcher::Listen<int>(handle, "ids.a", note), third);  // never reused
    EventDispatcher::Trigger("ids.a", 5);
    // Two calls remain for "ids.a": the third registration and the one added last. The first was
    // removed, and "ids.b" was not triggered.
    EXPECT_EQ(calls, (std::vector<std::string>{"got 5", "got 5"}));
}

TEST_F(EventDispatcherTest, EachHandlerGetsTheValueConvertedToItsType) {
    struct Entity {};
    auto entity = std::make_shared<Entity>();
    int asInt = -1;
    int8_t asSmall = -1;
    std::string asText;
    bool asBool = false;
    double asDouble = 0;
    // Starts out set, so that a null result later proves the handler was called with a default.
    std::shared_ptr<Entity> asEntity = entity;
    std::any asAny;
    // Registers one handler per target type under a new event name. The handlers of all names
    // write the same variables, so each block has to check them before the next trigger.
    auto listen = [&](const std::string& name) {
        EventDispatcher::Listen<int>(handle, name, [&](int v) { asInt = v; });
        EventDispatcher::Listen<int8_t>(handle, name, [&](int8_t v) { asSmall = v; });
        EventDispatcher::Listen<std::string>(handle, name, [&](std::string v) { asText = v; });
        EventDispatcher::Listen<bool>(handle, name, [&](bool v) { asBool = v; });
        EventDispatcher::Listen<double>(handle, name, [&](double v) { asDouble = v; });
        EventDispatcher::Listen<std::shared_ptr<Entity>>(handle, name,
                                                         [&](std::shared_ptr<Entity> v) { asEntity = v; });
        EventDispatcher::Listen<std::any>(handle, name, [&](std::any v) { asAny = v; });
    };
    listen("convert.long");
    EventDispatcher::Trigger("convert.long", int64_t{42});
    EXPECT_EQ(asInt, 42);
    EXPECT_EQ(asSmall, 42);
    EXPECT_EQ(asText, "42");
    EXPECT_TRUE(asBool);
    EXPECT_EQ(asDouble, 42.0);
    EXPECT_EQ(asEntity, nullptr);  // not a primitive: the default
    EXPECT_EQ(std::any_cast<int64_t>(asAny), 42);

    listen("convert.text");
    EventDispatcher::Trigger("convert.text", std::string(" 12 "));
    // The number is parsed with the surrounding spaces ignored, while the text handler gets the
    // string unchanged.
    EXPECT_EQ(asInt, 12);
    EXPECT_EQ(asText, " 12 ");

    listen("convert.half");
    EventDispatcher::Trigger("convert.half", 2.5);
    EXPECT_EQ(asInt, 2);  // halves round to even
    EXPECT_EQ(asText, "2.5");

    listen("convert.object");
    EventDispatcher::Trigger("convert.object", entity);
    // An object that is no number gives 0 and empty text instead of a failure.
    EXPECT_EQ(asInt, 0);
    EXPECT_EQ(asEntity, entity);
    EXPECT_EQ(asText, "");

    listen("convert.nothing");
    EventDispatcher::Trigger("convert.nothing");
    // The variable still held the entity from the block before, so null shows that a trigger
    // without a value delivers the type's default.
    EXPECT_EQ(asEntity, nullptr);
    EXPECT_EQ(asInt, 0);
}

TEST_F(EventDispatcherTest, AFailingHandlerOrConversionIsLoggedAndTheOthersStillRun) {
    LogCapture capture;
    EventDispatcher::Listen<int>(handle, "fail", [&](int v) { calls.push_back("int " + std::to_string(v)); });
    EventDispatcher::Listen<std::string>(handle, "fail", [](std::string) { throw std::runtime_error("view gone"); });
    EventDispatcher::Listen<std::string>(handle, "fail", [&](std::string v) { calls.push_back("text " + v); });
    EventDispatcher::Trigger("fail", std::string("abc"));  // no number for the int handler
    EventDispatcher::Trigger("fail", 300);
    // The int handler misses only the first trigger: "abc" fails for it, then 300 reaches both it
    // and the text handler.
    EXPECT_EQ(calls, (std::vector<std::string>{"text abc", "int 300", "text 300"}));
    // One failed conversion of "abc", plus the throwing handler once in each of the two triggers.
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 3u);
    EXPECT_TRUE(capture.Contains("[zorbel]: Event fail: handler", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("view gone", LogLevel::Error));

    EventDispatcher::Listen<int8_t>(handle, "fail.range", [&](int8_t) { calls.push_back("small"); });
    // 300 does not fit in int8_t, whose largest value is 127. The conversion fails and is logged
    // instead of wrapping round to 44, and the handler is not called.
    EventDispatcher::Trigger("fail.range", 300);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 4u);
}

TEST_F(EventDispatcherTest, TheFilterSeesTheConvertedValue) {
    // The filter takes an int although strings are published: "7" arrives as 7 and is held back,
    // "11" arrives as 11 and passes.
    EventDispatcher::Listen<int>(
        handle, "filter", [&](int v) { calls.push_back(std::to_string(v)); }, [](const int& v) { return v > 10; });
    EventDispatcher::Trigger("filter", std::string("7"));
    EventDispatcher::Trigger("filter", std::string("11"));
    EXPECT_EQ(calls, (std::vector<std::string>{"11"}));
}

TEST_F(EventDispatcherTest, EveryHandlerGetsItsOwnCopyOfAContainer) {
    std::vector<int> published = {1, 2};
    std::vector<int> second;
    // Changes its own argument. If handlers shared one vector, the next one would see {1, 2, 99}.
    EventDispatcher::Listen<std::vector<int>>(handle, "copies", [](std::vector<int> v) { v.push_back(99); });
    EventDispatcher::Listen<std::vector<int>>(handle, "copies", [&](std::vector<int> v) { second = v; });
    EventDispatcher::Trigger("copies", published);
    EXPECT_EQ(second, (std::vector<int>{1, 2}));
    EXPECT_EQ(published, (std::vector<int>{1, 2}));
}

TEST_F(EventDispatcherTest, UnlistenReportsWhatItFoundAndTheLastRemovalForgetsTheEvent) {
    LogCapture capture;
    // The results tell the cases apart: -1 for an event nobody listens to, -2 for a known event
    // without that id, 1 for a removal.
    EXPECT_EQ(EventDispatcher::Unlisten("unlisten", 1), -1);
    const int id = EventDispatcher::Listen<int>(handle, "unlisten", [](int) {});
    EXPECT_EQ(EventDispatcher::Unlisten("unlisten", id + 1000), -2);
    EXPECT_EQ(EventDispatcher::Unlisten("unlisten", id), 1);
    // The only handler is gone, so this trigger is reported like one for an event that never had a
    // listener.
    EventDispatcher::Trigger("unlisten", 1);
    EXPECT_EQ(
        capture.Count("[zorbel]: Event unlisten triggered but there is no body to listen... \nunlisten is very sad",
                      LogLevel::Info),
        1u);
}

TEST_F(EventDispatcherTest, HandlersOfADisposedHandleAreDroppedAtTheNextTriggerWithoutALine) {
    LogCapture capture;
    auto owned = std::make_unique<ListenerRef>();
    ListenerRef revived;
    EventDispatcher::Listen<int>(*owned, "disposed", [&](int) { calls.push_back("owned"); });
    EventDispatcher::Listen<int>(handle, "disposed", [&](int) { calls.push_back("plain"); });
    EventDispatcher::Listen<int>(revived, "disposed", [&](int) { calls.push_back("revived"); });
    // Disposing only marks the handle. The registration stays until a trigger meets it, which is
    // what lets the revived handle below keep its handler.
    handle.Dispose();
    owned.reset();  // its destructor disposes it
    revived.Dispose();
    revived.Dispose(false);  // live again before the trigger: its handler stays
    EventDispatcher::Trigger("disposed", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"revived"}));

    revived.Dispose();
    // The first of these triggers drops the last handler and the second finds none left. Neither
    // writes the line about a missing listener, unlike a trigger after Unlisten.
    EventDispatcher::Trigger("disposed", 1);
    EventDispatcher::Trigger("disposed", 1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(capture.Contains("very sad"));
}

TEST_F(EventDispatcherTest, HandlersThatChangeTheListDuringADispatchSkipNobody) {
    int first = 0;
    int third = 0;
    first = EventDispatcher::Listen<int>(handle, "changes", [&](int) { calls.push_back("first"); });
    // Runs as the second of four handlers and removes one on each side of itself. An index that
    // ignored the removal before it would skip "after". The handler added here is still reached by
    // the same dispatch.
    EventDispatcher::Listen<int>(handle, "changes", [&](int) {
        calls.push_back("second unlistens first and third, adds a fourth");
        // The ids are captured by reference, because "third" gets its value only after this
        // handler is registered.
        EventDispatcher::Unlisten("changes", first);
        EventDispatcher::Unlisten("changes", third);
        EventDispatcher::Listen<int>(handle, "changes", [&](int) { calls.push_back("fourth"); });
    });
    third = EventDispatcher::Listen<int>(handle, "changes", [&](int) { calls.push_back("third"); });
    EventDispatcher::Listen<int>(handle, "changes", [&](int) { calls.push_back("after"); });
    EventDispatcher::Trigger("changes", 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second unlistens first and third, adds a fourth", "after",
                                               "fourth"}));
}

TEST_F(EventDispatcherTest, UnlistingTheLastHandlerEndsTheDispatch) {
    int self = 0;
    self = EventDispatcher::Listen<int>(handle, "last", [&](int) {
        calls.push_back("last");
        // Empties the list while it is being walked; the dispatch has to stop without touching the
        // removed entry again.
        EventDispatcher::Unlisten("last", self);
    });
    EventDispatcher::Trigger("last", 0);
    EventDispatcher::Trigger("last", 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"last"}));
}

// A component that is itself the handle, so its registration ends with its object.
class Wallet : public ComponentListenerRef {
public:
    std::vector<int>* seen = nullptr;

protected:
    void OnCreate() override {
        // Runs during AddComponent, before "seen" is set. The handler reads the pointer only when
        // called, so it must be set before the first trigger.
        EventDispatcher::Listen<int>(*this, "wallet.changed", [this](int v) { seen->push_back(v); });
    }
};

TEST_F(EventDispatcherTest, AComponentHandleFallsSilentWhenItsObjectIsDestroyed) {
    platform::Host host;
    std::vector<int> seen;
    bool disposeMethodRan = false;
    auto& object = platform::SceneObject::Create("wallet");
    Wallet& wallet = object.AddComponent<Wallet>();
    wallet.seen = &seen;
    wallet.OnDisposeMethod = [&] { disposeMethodRan = true; };
    EventDispatcher::Trigger("wallet.changed", 10);
    object.Destroy();
    // Destroy takes effect at the end of a frame, so one has to pass before the object is gone.
    host.StepFrames(1);
    EventDispatcher::Trigger("wallet.changed", 20);
    EXPECT_EQ(seen, (std::vector<int>{10}));
    // The destruction silences the handle without calling OnDisposeMethod.
    EXPECT_FALSE(disposeMethodRan);
}

}  // namespace

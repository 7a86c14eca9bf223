/*
 * Fixes the moment at which promise callbacks run when they are moved to the main loop. Each test
 * hands a source promise to PromiseExtensions, watches the promise it gets back and steps the
 * host, while the probe stamps each note with frame and phase. Then and Finally callbacks run
 * within a frame, and Catch handlers run after it. An outcome that a callback does not handle
 * passes to the new promise at once, without waiting for a frame.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/extensions/PromiseExtensions.h"
#include "platform/async/Promise.h"
#include "platform/loop/Host.h"
#include "tests/core/FrameProbe.h"

using Orvane::Tools::Extensions::PromiseExtensions;
using platform::ErrorMessage;
using platform::Host;
using platform::Promise;
using timingtest::FrameProbe;

namespace {

class PromiseExtensionsTest : public testing::Test {
protected:
    // Where the promise stands after its settle: "<frame>:<phase> resolved 7" or "... rejected <message>".
    template <class T>
    void Watch(const Promise<T>& promise) {
        // A void promise has no value to hand over, so its callback needs a different signature,
        // and the branch is chosen at compile time.
        if constexpr (std::is_void_v<T>) {
            promise.Then([this] { probe.Note("resolved"); });
        } else {
            promise.Then([this](const T& value) { probe.Note("resolved " + fmt::format("{}", value)); });
        }
        // Both handlers sit on the same promise and just one of them fires, so each watched
        // promise leaves a single note once it settles.
        promise.Catch([this](std::exception_ptr e) { probe.Note("rejected " + ErrorMessage(e)); });
    }

    // The probe is built from the host and must therefore be declared after it.
    Host host;
    FrameProbe probe{host};
};

TEST_F(PromiseExtensionsTest, ThenRunsAtTheNextFrameEvenOnASettledPromise) {
    // The callback returns nothing, so the new promise resolves with the source's own value, 7,
    // right after the callback has run.
    auto next = PromiseExtensions::ThenInMainThread(Promise<int>::Resolved(7),
                                                    [this](int v) { probe.Note("callback " + std::to_string(v)); });
    Watch(next);
    Promise<void> done = Promise<void>::Resolved();
    Watch(PromiseExtensions::ThenInMainThread(done, [this] { probe.Note("callback without a value"); }));
    Watch(PromiseExtensions::CatchInMainThread(done, [this](std::exception_ptr) { probe.Note("never"); }));
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"0:between frames resolved"}));  // the Catch passes it on
    host.StepFrames(2);
    EXPECT_EQ(probe.notes,
              (std::vector<std::string>{"0:between frames resolved", "1:frame callback 7", "1:frame resolved 7",
                                        "1:frame callback without a value", "1:frame resolved"}));
}

TEST_F(PromiseExtensionsTest, ThenOnAPromiseSettledLaterWaitsForTheFrameAfterIt) {
    Promise<int> source;
    Watch(PromiseExtensions::ThenInMainThread(source, [this](int) { probe.Note("callback"); }));
    host.StepFrames(2);
    // The source settles between frames 2 and 3, so the callback belongs to frame 3 and is not run
    // inside Resolve.
    source.Resolve(3);
    host.StepFrames(2);
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"3:frame callback", "3:frame resolved 3"}));
}

TEST_F(PromiseExtensionsTest, ThenChainsAReturnedPromise) {
    Promise<std::string> inner;
    // Returning a promise changes the type of the new one: it takes the string of the inner
    // promise instead of the int of the source.
    auto next = PromiseExtensions::ThenInMainThread(Promise<int>::Resolved(2), [&](int v) {
        probe.Note("callback " + std::to_string(v));
        return inner;
    });
    Watch(next);
    host.StepFrames(2);
    // The callback ran in frame 1, but the new promise stays open until the inner one settles. It
    // then follows at once, between frames, with no further wait.
    EXPECT_TRUE(next.IsPending());
    inner.Resolve("done");

    Promise<int> failing;
    auto fromVoid = PromiseExtensions::ThenInMainThread(Promise<void>::Resolved(), [&] { return failing; });
    Watch(fromVoid);
    host.StepFrames(1);
    // A failure of the returned promise carries over with its message, just as a value does.
    failing.Reject("no route");
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"1:frame callback 2", "2:between frames resolved done",
                                                     "3:between frames rejected no route"}));
}

TEST_F(PromiseExtensionsTest, ARejectedSourceRejectsTheNewPromiseAtOnceWithoutTheCallback) {
    Promise<int> source;
    bool called = false;
    auto viaAction = PromiseExtensions::ThenInMainThread(source, [&](int) { called = true; });
    auto viaPromise = PromiseExtensions::ThenInMainThread(source, [&](int) {
        called = true;
        return Promise<int>::Resolved(1);
    });
    Watch(viaAction);
    Watch(viaPromise);
    // Both new promises reject inside this call, still at frame 0.
    source.Reject("OFFLINE SELECTED");
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"0:between frames rejected OFFLINE SELECTED",
                                                     "0:between frames rejected OFFLINE SELECTED"}));
    // The frames give a wrongly queued callback the chance to run before the flag is checked.
    host.StepFrames(2);
    EXPECT_FALSE(called);
}

TEST_F(PromiseExtensionsTest, ACallbackThatThrowsRejectsTheNewPromiseWithItsException) {
    auto thenAction = PromiseExtensions::ThenInMainThread(Promise<int>::Resolved(1),
                                                          [](int) { throw std::runtime_error("then failed"); });
    // The explicit return type matters: a lambda that only throws would be deduced as void and
    // take the path for plain actions.
    auto thenPromise = PromiseExtensions::ThenInMainThread(
        Promise<int>::Resolved(1), [](int) -> Promise<int> { throw std::runtime_error("chain failed"); });
    // The exception from the handler replaces the original one, so "catch failed" arrives and
    // "source" does not. It comes in the phase after the frame, where Catch handlers run.
    auto caught =
        PromiseExtensions::CatchInMainThread(Promise<int>::Rejected(platform::MakeError("source")),
                                             [](std::exception_ptr) { throw std::runtime_error("catch failed"); });
    Watch(thenAction);
    Watch(thenPromise);
    Watch(caught);
    host.StepFrames(1);
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"1:frame rejected then failed", "1:frame rejected chain failed",
                                                     "1:after frame rejected catch failed"}));
}

TEST_F(PromiseExtensionsTest, CatchRunsAtTheEndOfTheNextFrameAndThenRejects) {
    Promise<int> source;
    auto next = PromiseExtensions::CatchInMainThread(
        source, [this](std::exception_ptr e) { probe.Note("handler " + ErrorMessage(e)); });
    Watch(next);
    source.Reject("SETUP NO INTERNET");
    // Unlike with Then, a rejection does not pass straight through here: the new promise waits
    // until the handler has run.
    EXPECT_TRUE(next.IsPending());
    host.StepFrames(2);
    // The handler observes the error but does not recover from it, so the new promise still
    // rejects with the same message.
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"1:after frame handler SETUP NO INTERNET",
                                                     "1:after frame rejected SETUP NO INTERNET"}));

    // A value passes through at once, without the handler.
    probe.notes.clear();
    Watch(PromiseExtensions::CatchInMainThread(Promise<int>::Resolved(5),
                                               [this](std::exception_ptr) { probe.Note("handler"); }));
    host.StepFrames(1);
    // The note bears frame 2 because the promise settled before the host took its next step.
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"2:between frames resolved 5"}));
}

TEST_F(PromiseExtensionsTest, FinallyQueuesItsCallbackAndSettlesWithoutWaitingForIt) {
    Promise<int> resolved;
    Promise<int> rejected;
    // The callback gets neither value nor error, and it is queued for either outcome.
    Watch(PromiseExtensions::FinallyInMainThread(resolved, [this] { probe.Note("finally after a value"); }));
    Watch(PromiseExtensions::FinallyInMainThread(rejected, [this] { probe.Note("finally after a failure"); }));
    resolved.Resolve(4);
    rejected.Reject("lost");
    host.StepFrames(1);
    // The new promises settle in frame 0, before their callbacks run in frame 1. Code that follows
    // a Finally must not rely on its callback having finished.
    EXPECT_EQ(probe.notes,
              (std::vector<std::string>{"0:between frames resolved 4", "0:between frames rejected lost",
                                        "1:frame finally after a value", "1:frame finally after a failure"}));
}

}  // namespace

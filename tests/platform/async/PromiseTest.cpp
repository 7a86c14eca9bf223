/*
 * Checks promises from the outside: a test builds a chain with Then, Catch or Finally, settles its
 * source with Resolve or Reject, and looks at what the end of the chain became. Watch does the
 * looking by attaching a pair of handlers and copying out the value or the error text. No loop is
 * stepped, because handlers run inside the call that settles the promise, or inside Then and Catch
 * when it is already settled. Expectations can therefore follow directly after Resolve or Reject.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Promise.h"
#include "platform/log/Log.h"

using namespace platform;

namespace {

// What a chain ended with, read back by the test.
template <typename T>
struct Outcome {
    // Empty unless the promise resolved, so comparing it with a plain value also fails for a
    // rejected or pending promise.
    std::optional<T> value;
    std::string error;
    bool settled = false;
};

template <typename T>
Outcome<T> Watch(const Promise<T>& promise) {
    // The handlers share ownership of the outcome because a pending promise can hold them after
    // Watch has returned. The caller gets a copy, which does not follow a later settlement.
    auto outcome = std::make_shared<Outcome<T>>();
    promise.Then([outcome](const T& value) {
        outcome->value = value;
        outcome->settled = true;
    });
    promise.Catch([outcome](std::exception_ptr error) {
        outcome->error = ErrorMessage(error);
        outcome->settled = true;
    });
    // Handlers on a settled promise run at once, so a settled source is already reflected here.
    return *outcome;
}

}  // namespace

TEST(Promise, ThenChainsValuesAndChangesTypes) {
    Promise<int> source;
    auto chained =
        source.Then([](const int& v) { return v * 2; }).Then([](const int& v) { return std::to_string(v) + "!"; });
    EXPECT_TRUE(chained.IsPending());
    // Runs the whole chain inside this call: 21 doubles to 42, which the second step turns into
    // "42!".
    source.Resolve(21);
    EXPECT_EQ(Watch(chained).value, "42!");

    std::vector<std::string> steps;
    // A void promise calls its handler without an argument, and a handler that returns nothing
    // gives a void promise again. The last step can take an int only because the one before
    // returns 5.
    Promise<void>::Resolved()
        .Then([&] { steps.push_back("void"); })
        .Then([&] {
            steps.push_back("then");
            return 5;
        })
        .Then([&](int v) { steps.push_back(std::to_string(v)); });
    EXPECT_EQ(steps, (std::vector<std::string>{"void", "then", "5"}));
}

TEST(Promise, ReturnedPromisesAreWaitedFor) {
    Promise<int> inner;
    Promise<std::string> source;
    auto flat = source.Then([inner](const std::string&) { return inner; });
    static_assert(std::is_same_v<decltype(flat), Promise<int>>);
    source.Resolve("go");
    // The handler has run by now, but its result is a pending promise, so flat goes on waiting for
    // inner instead of settling with the source.
    EXPECT_TRUE(flat.IsPending());
    inner.Resolve(9);
    EXPECT_EQ(Watch(flat).value, 9);

    Promise<void> innerVoid;
    // The lambda captures a copy of the promise. Copies share one state, which is why rejecting
    // innerVoid below reaches flatVoid.
    auto flatVoid = Promise<int>::Resolved(1).Then([innerVoid](int) { return innerVoid; });
    EXPECT_TRUE(flatVoid.IsPending());
    innerVoid.Reject("inner failed");
    EXPECT_TRUE(flatVoid.IsRejected());
}

TEST(Promise, AThrowBecomesARejectionThatSkipsLaterSteps) {
    bool skipped = true;
    // The lambda needs its explicit return type: it has no return statement, so the compiler would
    // deduce void and the next step could not take an int.
    auto chain = Promise<int>::Resolved(1).Then([](int) -> int { throw std::runtime_error("boom"); }).Then([&](int v) {
        skipped = false;
        return v;
    });
    EXPECT_TRUE(skipped);
    EXPECT_EQ(Watch(chain).error, "boom");

    // A throw inside Catch and Finally handlers is a rejection too.
    auto fromCatch = chain.Catch([](std::exception_ptr) -> int { throw std::logic_error("again"); });
    EXPECT_EQ(Watch(fromCatch).error, "again");
    // The source resolved with 3, but a throw in the handler replaces that outcome with the error.
    auto fromFinally = Promise<int>::Resolved(3).Finally([] { throw std::runtime_error("in finally"); });
    EXPECT_EQ(Watch(fromFinally).error, "in finally");
}

TEST(Promise, CatchRecoversOrEndsTheChain) {
    auto recovered = Promise<int>::Rejected(MakeError("no")).Catch([](std::exception_ptr) { return 7; });
    EXPECT_EQ(Watch(recovered).value, 7);

    // A resolved value passes through a recovering Catch untouched.
    bool called = false;
    auto untouched = Promise<int>::Resolved(3).Catch([&](std::exception_ptr) {
        called = true;
        return 0;
    });
    EXPECT_EQ(Watch(untouched).value, 3);
    EXPECT_FALSE(called);

    Promise<int> later;
    // The handler runs here, since the source is already rejected, and hands back a promise that
    // is still pending. The recovered value 8 arrives when that one resolves.
    auto recoveredLater = Promise<int>::Rejected(MakeError("no")).Catch([later](std::exception_ptr) { return later; });
    later.Resolve(8);
    EXPECT_EQ(Watch(recoveredLater).value, 8);

    // A Catch that returns nothing resolves once the source resolved or the handler ran.
    std::string seen;
    auto ended =
        Promise<int>::Rejected(MakeError("offline")).Catch([&](std::exception_ptr e) { seen = ErrorMessage(e); });
    static_assert(std::is_same_v<decltype(ended), Promise<void>>);
    EXPECT_EQ(seen, "offline");
    EXPECT_TRUE(ended.IsResolved());
    EXPECT_TRUE(Promise<int>::Resolved(1).Catch([](std::exception_ptr) {}).IsResolved());
}

TEST(Promise, FinallyRunsOnBothOutcomesAndPassesThemOn) {
    std::vector<std::string> order;
    Promise<int> ok;
    // Two handlers hang on ok, this chain and the one registered below. The chain runs through to
    // its Finally before the second handler starts, because settling a derived promise runs its
    // handlers at once.
    auto afterOk = ok.Then([&](int v) {
                         order.push_back("then");
                         return v;
                     }).Finally([&] { order.push_back("finally"); });
    ok.Then([&](int) { order.push_back("second handler"); });
    ok.Resolve(4);
    EXPECT_EQ(order, (std::vector<std::string>{"then", "finally", "second handler"}));
    EXPECT_EQ(Watch(afterOk).value, 4);

    bool ran = false;
    auto afterFail = Promise<int>::Rejected(MakeError("bad")).Finally([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(Watch(afterFail).error, "bad");
}

TEST(Promise, HandlersRunInRegistrationOrderAndAtOnceWhenSettled) {
    Promise<int> promise;
    std::vector<int> order;
    promise.Then([&](int) {
        order.push_back(1);
        // Added while the handlers run: it waits for the ones already queued.
        promise.Then([&](int) { order.push_back(4); });
    });
    promise.Then([&](int) { order.push_back(2); });
    // Sits in the queue between the others but must be passed over when the promise resolves; a -1
    // in the order would show that it ran.
    promise.Catch([&](std::exception_ptr) { order.push_back(-1); });
    promise.Then([&](int) { order.push_back(3); });
    promise.Resolve(0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    promise.Then([&](int) { order.push_back(5); });
    EXPECT_EQ(order.back(), 5);
}

TEST(Promise, SettlesOnce) {
    Promise<int> promise;
    int calls = 0;
    promise.Then([&](int) { ++calls; });
    promise.Resolve(1);
    // The first settlement wins: later calls neither throw, nor change the value, nor run the
    // handlers again.
    promise.Resolve(2);
    promise.Reject("late");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Watch(promise).value, 1);

    Promise<void> rejected;
    rejected.Reject("first");
    rejected.Resolve();
    rejected.Reject("second");
    // Watch takes the value by const reference, which cannot be formed for void, so a Then that
    // returns int makes the promise watchable. That handler is skipped and the first error passes
    // through.
    EXPECT_EQ(Watch(rejected.Then([] { return 0; })).error, "first");
}

TEST(Promise, AllKeepsTheInputOrderAndRejectsOnTheFirstFailure) {
    std::vector<Promise<int>> parts(3);
    auto all = Promise<int>::All(parts);
    // The parts settle in the order 30, 10, 20, so the expected 10, 20, 30 must come from their
    // positions and not from their timing.
    parts[2].Resolve(30);
    parts[0].Resolve(10);
    EXPECT_TRUE(all.IsPending());
    parts[1].Resolve(20);
    EXPECT_EQ(Watch(all).value, (std::vector<int>{10, 20, 30}));

    std::vector<Promise<int>> failing(3);
    auto rejected = Promise<int>::All(failing);
    // Element 1 fails first in time, so its reason is kept although element 0 stands earlier in
    // the list and fails too.
    failing[1].Reject("second failed");
    failing[0].Reject("first failed");
    failing[2].Resolve(1);
    EXPECT_EQ(Watch(rejected).error, "second failed");

    EXPECT_EQ(Watch(Promise<int>::All({})).value, std::vector<int>{});

    std::vector<Promise<void>> voids(2);
    auto allVoid = Promise<void>::All(voids);
    voids[0].Resolve();
    EXPECT_TRUE(allVoid.IsPending());
    voids[1].Resolve();
    EXPECT_TRUE(allVoid.IsResolved());
    EXPECT_TRUE(Promise<void>::All({}).IsResolved());
}

TEST(Promise, AnUnhandledRejectionIsQuiet) {
    // Outlives the inner scope, so it also records anything logged while the promises there are
    // destroyed.
    LogCapture capture;
    {
        Promise<int> promise;
        promise.Then([](int v) { return v; });
        promise.Reject("nobody listens");
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(Promise, ErrorMessageReadsAnyReason) {
    EXPECT_EQ(ErrorMessage(MakeError("text")), "text");
    EXPECT_EQ(ErrorMessage(std::make_exception_ptr(std::out_of_range("range"))), "range");
    // An int carries no message as a std::exception does, so a fixed text is returned.
    EXPECT_EQ(ErrorMessage(std::make_exception_ptr(42)), "unknown error");
    std::string caught;
    Promise<int>::Resolved(0).Then([](int) -> int { throw 5; }).Catch([&](std::exception_ptr e) {
        caught = ErrorMessage(e);
    });
    EXPECT_EQ(caught, "unknown error");
}

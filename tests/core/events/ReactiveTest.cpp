/*
 * Checks the value-holding side of events: a pool keeps one typed value per key, and a trigger
 * stores a new value and tells the subscribers the new and the previous one. EventListenerCenter
 * keeps pools by name beyond a single test, so tests destroy pools to keep subscriptions apart.
 * Subscriptions may be bound to a scene object, and the Host's frames decide when that object is
 * gone. The last tests use ReactiveProperty and ObservableProperty directly, without a pool.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventListenerCenter.h"
#include "core/events/ObservableProperty.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"

using namespace Orvane::Services::DevTools::EventListener;
using Orvane::Tools::Class::ObservableProperty;
using platform::Host;
using platform::SceneObject;

namespace {

class ReactiveTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so subscriptions that captured this test are gone
    // before "calls" is. The tests with the "order" and "failing" pools destroy those themselves.
    ~ReactiveTest() override { EventListenerCenter::DestroyPool("default"); }

    Host host;
    std::vector<std::string> calls;
};

TEST_F(ReactiveTest, ASubscriptionWithoutATargetLivesAndRuns) {
    // A null target means the subscription is tied to no object's lifetime.
    EventListenerCenter::Subscribe<int>("coins", nullptr, [this](const int& v) { calls.push_back(std::to_string(v)); });
    EventListenerCenter::TriggerEvent("coins", 5);
    EventListenerCenter::TriggerEvent("coins", 6);
    EXPECT_EQ(calls, (std::vector<std::string>{"5", "6"}));
}

TEST_F(ReactiveTest, ASubscriptionBoundToAnObjectEndsWithIt) {
    SceneObject& view = SceneObject::Create("view");
    EventListenerCenter::Subscribe<int>("bound", &view, [this](const int& v) { calls.push_back(std::to_string(v)); });
    EventListenerCenter::TriggerEvent("bound", 1);
    view.Destroy();
    EventListenerCenter::TriggerEvent("bound", 2);  // destroyed only at the frame's end
    // Completes the destruction; from here on the subscription no longer hears the key.
    host.StepFrames(1);
    EventListenerCenter::TriggerEvent("bound", 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "2"}));
}

TEST_F(ReactiveTest, NewestSubscriptionsHearFirstAndOnesAddedMeanwhileWaitForTheNextChange) {
    ListenerPool& pool = EventListenerCenter::GetPool("order");
    for (const char* name : {"A", "B", "C"}) {
        pool.SubscribeUntilDestroy<int>("key", nullptr, [this, name](const int& v, const int& old) {
            calls.push_back(std::string(name) + " " + std::to_string(v) + "<-" + std::to_string(old));
        });
    }
    // Subscribed last and so called first. It adds a subscriber in the middle of the notification,
    // which must not disturb the walk over C, B and A.
    pool.SubscribeUntilDestroy<int>("key", nullptr, [&](const int&, const int&) {
        calls.push_back("D adds E");
        pool.SubscribeUntilDestroy<int>("key", nullptr, [this](const int&) { calls.push_back("E"); });
    });
    pool.Trigger("key", 1);
    // The previous value is 0 because an int key starts at its default.
    EXPECT_EQ(calls, (std::vector<std::string>{"D adds E", "C 1<-0", "B 1<-0", "A 1<-0"}));
    calls.clear();
    pool.SetValueAndForceNotify("key", 1);  // the same value notifies again
    // E is now the newest and leads. D adds another E during this round, which again has to wait.
    // Both numbers are 1, since the value was stored once before.
    EXPECT_EQ(calls, (std::vector<std::string>{"E", "D adds E", "C 1<-1", "B 1<-1", "A 1<-1"}));
    EventListenerCenter::DestroyPool("order");
}

TEST_F(ReactiveTest, ASubscriberThatThrowsIsLoggedAndTheOthersStillHear) {
    ListenerPool& pool = EventListenerCenter::GetPool("failing");
    pool.SubscribeUntilDestroy<int>("key", nullptr,
                                    [this](const int& v) { calls.push_back("A " + std::to_string(v)); });
    pool.SubscribeUntilDestroy<int>("key", nullptr, [](const int&) { throw std::runtime_error("view gone"); });
    // Throws something that is not a std::exception, so catching that type alone would not keep
    // the others going.
    pool.SubscribeUntilDestroy<int>("key", nullptr, [](const int&) { throw 7; });
    pool.SubscribeUntilDestroy<int>("key", nullptr,
                                    [this](const int& v) { calls.push_back("D " + std::to_string(v)); });
    platform::LogCapture capture;
    pool.Trigger("key", 1);
    // Sends the stored value again without setting a new one.
    pool.ForceNotify<int>("key");
    EXPECT_EQ(calls, (std::vector<std::string>{"D 1", "A 1", "D 1", "A 1"}));
    // Two failing subscribers, each called in two notifications.
    EXPECT_EQ(capture.CountLevel(platform::LogLevel::Error), 4u);
    EXPECT_TRUE(
        capture.Contains("[zorbel]: Reactive value: a subscriber failed: view gone", platform::LogLevel::Error));
    EventListenerCenter::DestroyPool("failing");
}

TEST_F(ReactiveTest, FiltersAndForcedNotifications) {
    ListenerPool& pool = EventListenerCenter::Default();
    // The filter compares new with old: 3 after 0 passes, 2 after 3 does not.
    pool.SubscribeUntilDestroy<int>(
        "rising", nullptr, [this](const int& v, const int&) { calls.push_back("rose to " + std::to_string(v)); },
        [](const int& v, const int& old) { return v > old; });
    pool.SubscribeUntilDestroy<std::string>("never set", nullptr, [this](const std::string& v, const std::string& old) {
        calls.push_back("[" + v + "|" + old + "]");
    });
    pool.Trigger("rising", 3);
    pool.Trigger("rising", 2);
    pool.ForceNotify<int>("rising");  // re-sends 2 after 3: filtered out
    // Nothing was ever stored under this key, so both arguments are the default empty string.
    pool.ForceNotify<std::string>("never set");
    EXPECT_EQ(calls, (std::vector<std::string>{"rose to 3", "[|]"}));
}

TEST_F(ReactiveTest, AKeyKeepsTheTypeOfItsFirstUse) {
    ListenerPool& pool = EventListenerCenter::Default();
    // The first use fixes the key's type as int; asking for it as a string afterwards throws.
    pool.Trigger("typed", 3);
    try {
        pool.Trigger("typed", std::string("three"));
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "The Reactive property you ask is not of the same type.");
    }
    pool.SubscribeUntilDestroy<int>("typed", nullptr, [this](const int& v, const int& old) {
        calls.push_back(std::to_string(v) + "<-" + std::to_string(old));
    });
    pool.ForceNotify<int>("typed");
    // The refused string left the key untouched: the current value is still 3 and the previous one
    // 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"3<-0"}));
}

TEST_F(ReactiveTest, DestroyingAPoolForgetsItsValuesAndSubscriptions) {
    EventListenerCenter::GetPool("menu").SubscribeUntilDestroy<int>("open", nullptr,
                                                                    [this](const int&) { calls.push_back("heard"); });
    EventListenerCenter::DestroyPool("menu");
    // Destroying a pool that does not exist does nothing.
    EventListenerCenter::DestroyPool("never made");
    // Asking for the name again makes a new, empty pool, so the trigger has no subscriber to
    // reach.
    EventListenerCenter::GetPool("menu").Trigger("open", 1);
    EXPECT_TRUE(calls.empty());
}

// A named function gives Contains an address it can compare.
void Plain(const int&, const int&) {}

TEST_F(ReactiveTest, ContainsFindsAPlainFunctionSubscribedWithoutAFilter) {
    ReactiveProperty<int> property;
    EXPECT_EQ(property.Contains(&Plain), nullptr);
    ActionDef<int>& definition = property.Subscribe(&Plain);
    // Contains returns the very definition that Subscribe handed back, not a copy.
    EXPECT_EQ(property.Contains(&Plain), &definition);
    EXPECT_EQ(property.Contains([](const int&, const int&) {}), nullptr);
}

TEST(ObservableProperty, TheHandlerSeesEveryAssignmentBeforeItIsStored) {
    ObservableProperty<int> property(4);
    std::vector<std::string> calls;
    property.OnValueChanged = [&](const int& previous, const int& current) {
        // Reading the property inside the handler still gives the old value: the new one is stored
        // after the handler returns.
        calls.push_back(std::to_string(previous) + "->" + std::to_string(current) + " reads " +
                        std::to_string(property.Value()));
    };
    property = 5;
    // Assigning an equal value is reported as well, so a handler that wants only real changes has
    // to compare the two itself.
    property = 5;
    EXPECT_EQ(calls, (std::vector<std::string>{"4->5 reads 4", "5->5 reads 5"}));
    EXPECT_EQ(static_cast<int>(property), 5);
}

}  // namespace

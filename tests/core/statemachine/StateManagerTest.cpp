/*
 * Registers three states under string keys and checks how the machine switches between them, goes
 * back, and keeps shared data. The states write their calls into one journal, so the order of
 * calls across states can be compared as a list. The active state is the last entry of the
 * history. A switch adds to it and initializes the new state, and going back removes the last
 * entry and initializes the one before.
 */
#include "core/statemachine/StateManager.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log/ZorbelLog.h"
#include "platform/log/Log.h"

namespace {

using namespace Orvane::Services::DevTools::StateMachine;
using Orvane::Services::UI::Console::ConsoleTagEnablerObject;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

// Notes every call it gets in a shared journal.
class NotingState : public State {
public:
    NotingState(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {}
    void OnDraw() override { _journal.push_back(_name + " draw"); }
    void Initialize() override { _journal.push_back(_name + " init"); }

private:
    std::string _name;
    // Held by reference, so the journal has to outlive the state.
    std::vector<std::string>& _journal;
};

class StateManagerTest : public testing::Test {
protected:
    StateManagerTest() {
        for (const char* name : {"A", "B", "C"}) {
            states[name] = std::make_shared<NotingState>(name, journal);
            // The fixture and the machine hold the same state, which lets the tests compare
            // history entries by pointer.
            machine.RegisterState(name, states[name]);
        }
    }

    // Declared ahead of the states and the machine, and so destroyed after both.
    std::vector<std::string> journal;
    std::map<std::string, std::shared_ptr<NotingState>> states;
    StateManager machine;
};

TEST_F(StateManagerTest, GoingBackMakesThePreviousStateActiveAgain) {
    EXPECT_FALSE(machine.IsInitialized());
    EXPECT_TRUE(machine.SetState("A"));
    EXPECT_TRUE(machine.SetState("B"));
    EXPECT_TRUE(machine.SetState("C"));
    EXPECT_TRUE(machine.SetToPreviousState());

    EXPECT_TRUE(machine.IsState("B"));
    ASSERT_EQ(machine.History().size(), 2u);
    EXPECT_EQ(machine.History()[0], states["A"]);
    EXPECT_EQ(machine.History()[1], states["B"]);
    // B appears twice because returning to a state initializes it again.
    EXPECT_EQ(journal, (std::vector<std::string>{"A init", "B init", "C init", "B init"}));
    machine.OnDraw();
    EXPECT_EQ(journal.back(), "B draw");
}

TEST_F(StateManagerTest, TheActiveStateAgainChangesNothingAndClearingLeavesNoWayBack) {
    machine.SetState("A");
    machine.SetState("B");
    // False means nothing was switched; B is not initialized a second time.
    EXPECT_FALSE(machine.SetState("B"));
    EXPECT_EQ(journal, (std::vector<std::string>{"A init", "B init"}));

    // The true clears the history before C is entered, so C is its only entry and there is nothing
    // to return to.
    EXPECT_TRUE(machine.SetState("C", true));
    EXPECT_EQ(machine.History().size(), 1u);
    EXPECT_FALSE(machine.CanGoBack());
    EXPECT_FALSE(machine.SetToPreviousState());
    EXPECT_TRUE(machine.IsState("C"));
    EXPECT_FALSE(machine.IsState("unknown"));
}

TEST_F(StateManagerTest, UnknownAndDuplicateKeysAreErrors) {
    machine.SetState("A");
    try {
        // The key is looked up before anything changes, so A stays active and the history keeps
        // its length.
        machine.SetState("Shop");
        FAIL() << "an unknown key throws";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "State Shop not found");
    }
    EXPECT_TRUE(machine.IsState("A"));
    EXPECT_EQ(machine.History().size(), 1u);
    // The key alone decides, although a different state is offered.
    EXPECT_THROW(machine.RegisterState("A", states["B"]), std::invalid_argument);
}

TEST_F(StateManagerTest, SharedDataIsKeptByKeyAndItsKeysAreLogged) {
    ZorbelLog::SetConsoleTagEnablerObject(std::make_shared<ConsoleTagEnablerObject>());
    ZorbelLog::consoleTagEnablerObject().EnableTag(LogSource::Zorbel, true);
    platform::LogCapture capture;

    EXPECT_TRUE(machine.GetDataKeys().empty());
    machine.StoreData("score", 12);
    machine.StoreData("name", std::string("Zed"));
    // Replaces the value but keeps the key's place: score is still listed before name.
    machine.StoreData("score", 15);
    EXPECT_EQ(std::any_cast<int>(machine.GetData("score")), 15);
    // A missing key gives an empty value rather than an exception.
    EXPECT_FALSE(machine.GetData("missing").has_value());
    EXPECT_EQ(machine.GetDataKeys(), (std::vector<std::string>{"score", "name"}));
    machine.RemoveData("score");
    EXPECT_FALSE(machine.GetData("score").has_value());

    const auto lines = capture.Lines();
    // Each call of GetDataKeys writes one line. Storing, reading and removing write none.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "[zorbel]: DataKeys : ");
    EXPECT_EQ(lines[1].text, "[zorbel]: DataKeys :  score name");
    // The switches are static, so they are cleared for the tests that follow.
    ZorbelLog::SetConsoleTagEnablerObject(nullptr);
}

}  // namespace

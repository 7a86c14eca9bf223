// The developer console driven headless: commands and their settings, the gate before every action, the object
// search and inspector over registered components, the text front end and scripts by virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/console/ConsoleScript.h"
#include "platform/console/ConsoleText.h"
#include "platform/console/DeveloperConsole.h"
#include "platform/console/FrameRateCounter.h"
#include "platform/console/ObjectSearchView.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "tests/support/RuntimeFixture.h"

namespace consoletest {

// The values leave a gap, so an entry's position and its number differ: Angry is the second name
// but has the value 2.
enum class Mood { Calm = 0, Angry = 2 };

}  // namespace consoletest

// Supplies the texts by which settings show and accept a Mood. A specialisation has to be declared
// in a namespace that encloses the template, which is why consoletest is closed around it.
template <>
struct platform::EnumNames<consoletest::Mood> {
    static constexpr EnumEntry<consoletest::Mood> Entries[] = {{consoletest::Mood::Calm, "Calm"},
                                                               {consoletest::Mood::Angry, "Angry"}};
};

namespace consoletest {

using platform::ConsoleAction;
using platform::ConsoleNode;
using platform::ConsoleScript;
using platform::ConsoleText;
using platform::ConsoleVariable;
using platform::DeveloperConsole;
using platform::LogCapture;
using platform::ObjectDetailView;
using platform::TypeOf;

// A component for the reflection and inspector tests, with a field for each kind of value they
// write and methods that differ in result, access and being static.
class Gauge : public platform::Behaviour {
public:
    // The order of these calls is the order of Methods(), and the tests index it: 0 is Level, 1
    // Reset, 2 Names, 4 Version. A method added in the middle shifts them. The listed name and
    // access come from here and not from C++, so the public Secret appears as a non-public
    // _Secret.
    static void Reflect(platform::TypeBuilder<Gauge>& type) {
        type.Field("level", &Gauge::level)
            .Field("ratio", &Gauge::ratio)
            .Field("lit", &Gauge::lit)
            .Field("label", &Gauge::label)
            .Method("Level", &Gauge::Level)
            .Method("Reset", &Gauge::Reset)
            .Method("Names", &Gauge::Names)
            .Method("_Secret", &Gauge::Secret, platform::MethodAccess::NonPublic)
            .Method("Version", &Gauge::Version);
    }
    int32_t Level() const { return level; }
    void Reset() { level = 0; }
    std::vector<std::string> Names() const { return {"a"}; }
    std::string Secret() const { return "line one\nline two"; }
    static std::string Version() { return "1.0"; }

    // The script test expects this default in the inspector's output as "level = 3".
    int32_t level = 3;
    float ratio = 0.5f;
    bool lit = false;
    std::string label = "gauge";
};

// Registers its own members and names Gauge as its base. The inherited ones are not repeated, so a
// reader of the type has to walk the chain to find them.
class BigGauge : public Gauge {
public:
    static void Reflect(platform::TypeBuilder<BigGauge>& type) {
        type.Base<Gauge>().Field("size", &BigGauge::size).Method("Size", &BigGauge::Size);
    }
    int32_t Size() const { return size; }
    int32_t size = 9;
};

}  // namespace consoletest

SKYDASH_REGISTER_COMPONENT(consoletest::Gauge);
SKYDASH_REGISTER_COMPONENT(consoletest::BigGauge);

namespace consoletest {

// Leaves a trace of each run: Execute adds to total, which shows both that the command ran and
// which settings it used. The total is not added as a variable, so the menu does not list it.
class CountCommand : public platform::ConsoleCommand {
public:
    // Each variable is bound to the member passed in, so an edit in the console changes what
    // Execute reads. Their order here is the order of the menu lines. The function given to Text
    // lists the accepted values, and others are refused.
    CountCommand() {
        AddVariable(ConsoleVariable::Int("amount", amount));
        AddVariable(ConsoleVariable::Bool("twice", twice));
        AddVariable(ConsoleVariable::Text("who", who, [] { return std::vector<std::string>{"me", "you"}; }));
        AddVariable(ConsoleVariable::Enum("mood", mood));
    }
    std::string Path() const override { return "Tools/Count"; }
    void Execute() override { total += twice ? 2 * amount : amount; }

    int32_t amount = 1;
    bool twice = false;
    std::string who = "me";
    Mood mood = Mood::Calm;
    int total = 0;
};

class ConsoleTest : public platform::testing::RuntimeFixture {
protected:
    DeveloperConsole& console = DeveloperConsole::Current();
    // The console takes ownership, and this reference points at the command it holds. The cast is
    // sound because the object was created as a CountCommand in the same expression. The console
    // member must stay declared above, since this initialiser uses it.
    CountCommand& count = static_cast<CountCommand&>(console.Register(std::make_unique<CountCommand>()));
    LogCapture log;
};

TEST(ConsoleVariables, EachKindAcceptsOnlyWhatFitsAndKeepsItsValueOtherwise) {
    bool flag = false;
    int32_t number = 5;
    std::string text = "me";
    Mood mood = Mood::Calm;
    // The variables refer to the four locals above, which therefore have to outlive this vector.
    std::vector<ConsoleVariable> variables = {ConsoleVariable::Bool("flag", flag),
                                              ConsoleVariable::Int("number", number),
                                              ConsoleVariable::Text("who", text,
                                                                    [] {
                                                                        return std::vector<std::string>{"me", "you"};
                                                                    }),
                                              ConsoleVariable::Enum("mood", mood)};
    struct Case {
        size_t variable;
        const char* text;
        bool accepted;
        const char* after;
    };
    // Rows build on each other: a refused text leaves the value of the last accepted row. The
    // number becomes -12 and stays so through a fraction, 2147483648, which is one above the int32
    // maximum, and an empty text. Enum names must match in case, and "2" is refused although Angry
    // has that value.
    const Case cases[] = {
        {0, "true", true, "true"},   {0, "off", true, "false"},    {0, "yes", false, "false"},
        {1, "-12", true, "-12"},     {1, "1.5", false, "-12"},     {1, "2147483648", false, "-12"},
        {1, "", false, "-12"},       {2, "you", true, "you"},      {2, "them", false, "you"},
        {3, "Angry", true, "Angry"}, {3, "angry", false, "Angry"}, {3, "2", false, "Angry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(variables[c.variable].Name()) + " <- '" + c.text + "'");
        std::string error;
        EXPECT_EQ(variables[c.variable].SetFromText(c.text, error), c.accepted);
        EXPECT_EQ(variables[c.variable].ValueText(), c.after);
        // The error text is filled exactly when the value is refused.
        EXPECT_EQ(error.empty(), c.accepted);
    }
    EXPECT_EQ(variables[3].ChoiceList(), (std::vector<std::string>{"Calm", "Angry"}));
}

TEST_F(ConsoleTest, TypesListTheirParameterlessMethodsWithKindsAndResultsAsText) {
    const platform::TypeInfo& type = TypeOf<Gauge>();
    struct Row {
        const char* name;
        const char* result;
        bool isPublic;
        bool isStatic;
    };
    const Row rows[] = {{"Level", "int32", true, false},
                        {"Reset", "void", true, false},
                        {"Names", "list[string]", true, false},
                        {"_Secret", "string", false, false},
                        {"Version", "string", true, true}};
    // Stops the test on a mismatch, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(type.Methods().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        const platform::MethodInfo& method = type.Methods()[i];
        EXPECT_EQ(method.Name(), rows[i].name);
        EXPECT_EQ(method.ResultTypeName(), rows[i].result);
        EXPECT_EQ(method.IsPublic(), rows[i].isPublic);
        EXPECT_EQ(method.IsStatic(), rows[i].isStatic);
    }
    Gauge& gauge = platform::SceneObject::Create("Meter").AddComponent<Gauge>();
    gauge.level = 7;
    EXPECT_EQ(type.Methods()[0].Invoke(&gauge), "7");
    // A void method gives an empty text, so its effect has to be checked on the object.
    EXPECT_EQ(type.Methods()[1].Invoke(&gauge), "");
    EXPECT_EQ(gauge.level, 0);
    EXPECT_EQ(type.Methods()[2].Invoke(&gauge), "");  // lists print as nothing
    // A static method needs no object, so null is accepted as the instance.
    EXPECT_EQ(type.Methods()[4].Invoke(nullptr), "1.0");
    // A derived type lists only its own; the base's stay with the base.
    ASSERT_EQ(TypeOf<BigGauge>().Methods().size(), 1u);
}

TEST_F(ConsoleTest, TheMenuShowsEachCommandWithItsSettingsAndRunningOneClosesTheConsole) {
    // The fixture has already registered a command at this path, and a second one is refused with
    // an exception.
    EXPECT_THROW(console.Register(std::make_unique<CountCommand>()), std::invalid_argument);
    ASSERT_TRUE(console.Open());
    // The path "Tools/Count" gives the foldout and the button, and the command's name prefixes its
    // settings. Square brackets after a colon hold a value, leading ones a checkbox, and
    // parentheses mark a button.
    EXPECT_EQ(ConsoleText::Lines(console.Top()),
              (std::vector<std::string>{"== Commands ==", "[-] Tools", "  Count.amount: [1]", "  [ ] Count.twice",
                                        "  Count.who: [me]", "  Count.mood: [Calm]", "  (Count)"}));
    EXPECT_TRUE(console.Edit("Tools/Count.amount", "4"));
    EXPECT_TRUE(console.Toggle("Tools/Count.twice", true));
    // The result tells that the node was found and given the text, not that the value was taken;
    // the log and count.who show the refusal.
    EXPECT_TRUE(console.Edit("Tools/Count.who", "nobody"));  // refused by the setting, which keeps its value
    EXPECT_TRUE(log.Contains("who takes one of me, you"));
    EXPECT_TRUE(console.Press("Tools/Count"));
    // The edited amount 4, doubled by the toggle, gives 8.
    EXPECT_EQ(count.total, 8);
    EXPECT_EQ(count.who, "me");
    EXPECT_FALSE(console.IsOpen());

    // Execute runs a command by its path, and with this setting off the console stays open
    // afterwards.
    count.SetCloseAfterExecution(false);
    ASSERT_TRUE(console.Open());
    EXPECT_TRUE(console.Execute("Tools/Count"));
    EXPECT_TRUE(console.IsOpen());
    EXPECT_FALSE(console.Execute("Tools/Nothing"));
    EXPECT_TRUE(log.Contains("no command 'Tools/Nothing'"));
}

TEST_F(ConsoleTest, AClosedGateRefusesEveryActionWithOneLineAndChangesNothing) {
    // Opened before the gate is set, because a closed gate refuses Open as well, as checked
    // further down.
    ASSERT_TRUE(console.Open());
    bool allowed = false;
    // The gate is asked again at each action and captures the flag by reference, so changing the
    // flag later is enough to let actions through.
    console.SetGate([&] { return allowed; });
    std::string error;
    EXPECT_FALSE(console.Execute("Tools/Count"));
    EXPECT_FALSE(console.SetVariable("Tools/Count", "amount", "50", error));
    EXPECT_FALSE(console.Edit("Tools/Count.amount", "50"));
    EXPECT_FALSE(console.Toggle("Tools/Count.twice", true));
    EXPECT_FALSE(console.Press("Tools/Count"));
    // One warning for each of the five calls above. The refused Open comes after this count.
    EXPECT_EQ(log.Count("refused", platform::LogLevel::Warning), 5u);
    EXPECT_EQ(count.total, 0);
    EXPECT_EQ(count.amount, 1);
    EXPECT_FALSE(count.twice);
    console.Close();
    EXPECT_FALSE(console.Open());
    EXPECT_FALSE(console.IsOpen());

    allowed = true;
    EXPECT_TRUE(console.Open());
    EXPECT_TRUE(console.Execute("Tools/Count"));
    EXPECT_EQ(count.total, 1);
}

// Keeps the names of the entries picked in the search, so a test can see which object a press
// reached.
class PickingSearch : public platform::ObjectSearchView {
public:
    std::vector<std::string> picked;

protected:
    // A node need not carry an object, so the pointer is tested before its name is read.
    void OnEntrySelected(ConsoleNode& node) override {
        picked.push_back(node.Object() ? node.Object()->Name() : "(none)");
    }
};

TEST_F(ConsoleTest, TheSearchListsMatchingObjectsAndEditingItsFilterRebuildsItSafely) {
    platform::SceneObject& panel = platform::SceneObject::Create("Panel");
    panel.CreateChild("Button Log");
    panel.CreateChild("Gauge");
    platform::SceneObject::Create("Track");
    PickingSearch search;
    ASSERT_TRUE(console.Open());
    // The console works on this very view, not a copy, so the view has to stay alive until it is
    // popped.
    console.Push(search);
    // The filter's own node is replaced by the edit it handles.
    ASSERT_TRUE(console.Edit("Search", "LOG"));
    EXPECT_EQ(ConsoleText::Lines(console.Top()),
              (std::vector<std::string>{"== Search ==", "Search: [LOG]", "(Panel/Button Log)"}));
    ASSERT_TRUE(console.Press("Panel/Button Log"));
    EXPECT_EQ(search.picked, std::vector<std::string>{"Button Log"});
    console.Pop();
    // Depth counts the views pushed above the command menu, so 0 means the menu is on top again.
    EXPECT_EQ(console.Depth(), 0u);
}

TEST_F(ConsoleTest, TheInspectorGathersEachComponentsClassesAndWritesOnlyValuesThatFit) {
    platform::SceneObject& object = platform::SceneObject::Create("Meter");
    BigGauge& gauge = object.AddComponent<BigGauge>();
    ObjectDetailView view;
    view.SetObject(&object);
    auto entries = view.Gather();
    ASSERT_EQ(entries.size(), 1u);
    // The chain runs from the component's own type to its base, BigGauge and then Gauge, each with
    // just the fields it registered itself.
    ASSERT_EQ(entries[0].chain.size(), 2u);
    EXPECT_EQ(entries[0].chain[0].type, &TypeOf<BigGauge>());
    ASSERT_EQ(entries[0].chain[0].fields.size(), 1u);  // its own field only
    EXPECT_EQ(entries[0].chain[1].type, &TypeOf<Gauge>());
    EXPECT_EQ(entries[0].chain[1].fields.size(), 4u);
    view.SetShowBaseClasses(false);
    EXPECT_EQ(view.Gather()[0].chain.size(), 1u);

    // Fields are looked up on the type that registered them, so Gauge is used here although the
    // object is a BigGauge.
    const platform::TypeInfo& base = TypeOf<Gauge>();
    auto field = [&](const char* name) { return base.FindField(name); };
    struct Case {
        const char* field;
        const char* text;
        bool written;
        const char* after;
    };
    // Rows build on each other here too: level keeps 12 through a fraction, a letter and a number
    // beyond int32. A float refuses "nan", and a bool takes "true" but not "yes".
    const Case cases[] = {
        {"level", "12", true, "12"},           {"level", "12.5", false, "12"},  {"level", "x", false, "12"},
        {"level", "99999999999", false, "12"}, {"ratio", "0.25", true, "0.25"}, {"ratio", "nan", false, "0.25"},
        {"lit", "true", true, "true"},         {"lit", "yes", false, "true"},   {"label", "new name", true, "new name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- '" + c.text + "'");
        EXPECT_EQ(ObjectDetailView::WriteField(gauge, base, *field(c.field), c.text), c.written);
        EXPECT_EQ(ObjectDetailView::ValueText(gauge, base, *field(c.field)), c.after);
    }
    // Level returns the 12 written by the table, which the refused rows left alone.
    EXPECT_EQ(ObjectDetailView::InvokeMethod(gauge, base, base.Methods()[0]), "12");
    EXPECT_EQ(ObjectDetailView::InvokeMethod(gauge, TypeOf<BigGauge>(), TypeOf<BigGauge>().Methods()[0]), "9");
}

TEST_F(ConsoleTest, AViewDestroyedOnTheStackLeavesIt) {
    ASSERT_TRUE(console.Open());
    {
        // Ends its life while still pushed. It has to take itself off the stack, or the console
        // would keep a view that no longer exists.
        ObjectDetailView view;
        console.Push(view);
        EXPECT_EQ(console.Depth(), 1u);
    }
    EXPECT_EQ(console.Depth(), 0u);
    EXPECT_EQ(console.Top().Title(), "Commands");
}

TEST(ConsoleScripts, LinesParseInTimeOrderAndABadLineIsNamed) {
    // Actions are sorted by time, and equal times keep the order of the text: open at 0.5, var at
    // 1, then run and check at 2. Comment lines and blank lines give no action.
    const auto actions = ConsoleScript::Parse(
        "# setup\n2 run Tools/Count\n0.5 open\n\n1 var Tools/Count.amount = 3 \n2 check A/B = on\n");
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[0].kind, ConsoleAction::Kind::Open);
    EXPECT_EQ(actions[1].target, "Tools/Count.amount");
    // The spaces around the value are trimmed, including the one at the end of the line.
    EXPECT_EQ(actions[1].value, "3");
    EXPECT_EQ(actions[2].kind, ConsoleAction::Kind::Run);
    EXPECT_EQ(actions[3].kind, ConsoleAction::Kind::Check);

    // Each text is paired with a part of the expected message. In the second row the first line is
    // valid, so the number reported must be that of the faulty line, 2.
    const std::pair<const char*, const char*> bad[] = {
        {"open", "line 1: 'open' is not a time"},
        {"1 open\n-1 open", "line 2: '-1' is not a time"},
        {"1 jump", "line 1: unknown action 'jump'"},
        {"1 run", "line 1: 'run' needs what it acts on"},
        {"1 edit A/B 3", "line 1: 'edit' needs ' = ' and a value"},
        {"1 open now", "line 1: 'open' takes nothing after it"},
    };
    for (const auto& [text, message] : bad) {
        SCOPED_TRACE(text);
        try {
            ConsoleScript::Parse(text);
            // Reached when Parse does not throw, so a bad line that is accepted fails the test.
            ADD_FAILURE() << "parsed";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST_F(ConsoleTest, AScriptRunsByVirtualTimeAndPrintsEachOutcomeGoingOnAfterAnError) {
    platform::SceneObject& meter = platform::SceneObject::Create("Meter");
    meter.AddComponent<Gauge>();
    std::vector<std::string> out;
    auto& player = platform::SceneObject::Create("Script").AddComponent<platform::ConsoleScriptPlayer>();
    player.SetOutput([&](const std::string& line) { out.push_back(line); });
    player.Play(
        ConsoleScript::Parse("0.2 run Tools/Count\n"
                             "0.5 open\n"
                             "0.5 var Tools/Count.amount = 6\n"
                             "0.5 run Tools/Nothing\n"
                             "1 run Tools/Count\n"
                             "1 open\n"
                             "1 inspect Meter\n"
                             "1 edit Gauge/nowhere = 1\n"
                             "1 close\n"));
    // Passes the action at 0.2 s and none of the others; the run adds the default amount, 1.
    host().StepSeconds(0.4);
    EXPECT_EQ(count.total, 1);  // the console need not be open for a script's command
    // Brings the time to 0.7 s, past the three actions at 0.5 s. The amount becomes 6, but the
    // unknown command runs nothing, so the total stays 1.
    host().StepSeconds(0.3);
    EXPECT_EQ(count.amount, 6);
    EXPECT_EQ(count.total, 1);
    // Brings the time to 1.2 s, past the last actions. The run adds 6 to make 7, and the failed
    // edit does not keep the close after it from running.
    host().StepSeconds(0.5);
    EXPECT_TRUE(player.Done());
    EXPECT_EQ(count.total, 7);
    // Compares whole lines, so the "> " before an echoed action and the indent before a field
    // count too.
    auto has = [&](const std::string& line) { return std::find(out.begin(), out.end(), line) != out.end(); };
    EXPECT_TRUE(has("> 0.5 run Tools/Nothing"));
    EXPECT_TRUE(has("error: no command 'Tools/Nothing'"));
    EXPECT_TRUE(has("== Meter =="));
    EXPECT_TRUE(has("  level = 3"));
    EXPECT_TRUE(has("error: nothing named 'Gauge/nowhere' in Meter"));
    EXPECT_FALSE(DeveloperConsole::Current().IsOpen());
}

TEST_F(ConsoleTest, TheFrameRateCounterMeasuresUnscaledFramesPerSecond) {
    auto& counter = platform::SceneObject::Create("Fps").AddComponent<platform::FrameRateCounter>();
    // Reads 0 until a first measurement has been made.
    EXPECT_EQ(counter.Fps(), 0);
    // Slows scaled time to a quarter. The 66 frames of 1.1 s would come out at about 240 per
    // second if counted over scaled time, against the 60 expected here.
    platform::Time::SetTimeScale(0.25);
    host().StepSeconds(1.1);
    EXPECT_NEAR(counter.Fps(), 60, 1);
    // The scale is set through a static call and not on the counter, so it is put back for
    // whatever runs next.
    platform::Time::SetTimeScale(1);
}

}  // namespace consoletest

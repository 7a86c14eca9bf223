/*
 * Covers typed events whose calls can be bound in a content file by object and method name, or
 * added in code as listeners. The fixture writes a small template with a Shop that raises events
 * and two children that carry ShopHooks, then instantiates it through a ContentLibrary. Invoking
 * an event looks up each bound method by name and argument type on its target, and the hooks
 * record what reached them. Failures are logged and do not stop the calls that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/extensions/EngineEvents.h"
#include "core/extensions/EventMethodTarget.h"
#include "platform/content/ContentLibrary.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/reflect/Reflect.h"
#include "tests/support/TemporaryFolder.h"

using namespace Zorbel::Tools::Extensions;
using platform::LogCapture;
using platform::LogLevel;
using platform::SceneObject;

namespace eventtest {

// A shop-like component that raises typed events which files bind handlers to.
class Shop : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<Shop>& type) {
        // These strings are the keys under "fields" in the template, so renaming one breaks the
        // bindings stored in files.
        type.Field("OnItemSelected", &Shop::OnItemSelected).Field("OnShopPageChange", &Shop::OnShopPageChange);
    }
    EngineStringEvent OnItemSelected;
    EngineIntEvent OnShopPageChange;
};

// The game side: methods by name, as a scene binds them.
class ShopHooks : public platform::Behaviour, public EventMethodTarget {
public:
    static void Reflect(platform::TypeBuilder<ShopHooks>&) {}
    ShopHooks() {
        // ShowItem is registered twice, once for a string and once for an int. The argument type
        // of the event decides which one runs, so the pair must differ in type.
        OnEventMethod<std::string>("ShowItem", [this](const std::string& id) { calls.push_back("ShowItem " + id); });
        OnEventMethod<int>("ShowItem",
                           [this](const int& page) { calls.push_back("ShowItem #" + std::to_string(page)); });
        // A method registered without an argument can be bound to an event that has one; the value
        // is then dropped.
        OnEventMethod("Refresh", [this] { calls.push_back("Refresh"); });
        OnEventMethod<std::string>("Fail", [](const std::string&) { throw std::runtime_error("hook failed"); });
    }
    std::vector<std::string> calls;
};

}  // namespace eventtest

// Registration makes the types known to the loader, and the template refers to them as "Shop" and
// "ShopHooks", without the namespace.
SKYDASH_REGISTER_COMPONENT(eventtest::Shop);
SKYDASH_REGISTER_COMPONENT(eventtest::ShopHooks);

namespace {

using eventtest::Shop;
using eventtest::ShopHooks;

class EngineEventsTest : public ::testing::Test {
protected:
    // Takes the JSON array of bound calls, splices it unescaped into the template and returns the
    // instantiated root. The array must therefore be valid JSON, and its targets must name the
    // child "Hooks" or "More".
    SceneObject& Instantiate(const std::string& calls) {
        const auto path = folder / "templates/shop.json";
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the library reads it.
        std::ofstream(path) << R"({"name": "Shop", "components": [
              {"type": "Shop", "fields": {"OnItemSelected": {"calls": )"
                            << calls << R"(}}}],
            "children": [{"name": "Hooks", "components": [{"type": "ShopHooks"}]},
                         {"name": "More", "components": [{"type": "ShopHooks"}]}]})";
        library = std::make_unique<platform::ContentLibrary>(platform::ContentFolder(folder.Path()));
        return library->Instantiate("shop");
    }

    // Destruction runs in reverse order: the library goes first, then the host, and the folder
    // with the template last.
    platform::testing::TemporaryFolder folder;
    platform::Host host;
    std::unique_ptr<platform::ContentLibrary> library;
};

}  // namespace

TEST_F(EngineEventsTest, CallsBoundInAFileReachTheNamedMethodsOfTheArgumentsType) {
    SceneObject& shop = Instantiate(R"([{"target": "Hooks", "method": "ShowItem"},
                                        {"target": "More", "method": "Refresh"},
                                        {"target": "Hooks", "method": "Refresh"}])");
    auto* hooks = shop.FindChild("Hooks")->GetComponent<ShopHooks>();
    auto* more = shop.FindChild("More")->GetComponent<ShopHooks>();
    Shop& component = *shop.GetComponent<Shop>();
    ASSERT_EQ(component.OnItemSelected.GetPersistentEventCount(), 3u);
    // The target name from the file has become a reference to the child object itself, not to its
    // ShopHooks component.
    EXPECT_EQ(component.OnItemSelected.PersistentCalls()[0].target.Get(), &hooks->Object());

    std::vector<std::string> order;
    component.OnItemSelected.AddListener([&](const std::string& id) { order.push_back("listener " + id); });
    component.OnItemSelected.Invoke("skin_7");
    // Refresh takes no argument and still runs for a string event. The order within one object
    // follows the order of the calls in the file.
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"ShowItem skin_7", "Refresh"}));
    EXPECT_EQ(more->calls, std::vector<std::string>{"Refresh"});
    EXPECT_EQ(order, std::vector<std::string>{"listener skin_7"}) << "after the calls bound in the file";

    // The page event of the same component has no calls: only code listens to it.
    component.OnShopPageChange.AddPersistentCall(shop.FindChild("Hooks"), "ShowItem");
    // The same method name as in the file now gets an int, so the int registration of ShowItem is
    // chosen and records "#2".
    component.OnShopPageChange.Invoke(2);
    EXPECT_EQ(hooks->calls.back(), "ShowItem #2") << "the method taking an int";
}

TEST_F(EngineEventsTest, AFailingOrMissingMethodIsLoggedAndTheRestStillRun) {
    SceneObject& shop = Instantiate(R"([{"target": "Hooks", "method": "Fail"},
                                        {"target": "Hooks", "method": "Missing"},
                                        {"target": "More", "method": "ShowItem"}])");
    // The capture has to exist before Invoke, since the messages are written during the call.
    LogCapture log;
    shop.GetComponent<Shop>()->OnItemSelected.Invoke("skin_1");
    // An exception from a method is caught and logged as an error, while a name that cannot be
    // matched is only a warning. Both messages start with the name of the target object.
    EXPECT_TRUE(log.Contains("Hooks: hook failed", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Hooks: no method 'Missing' takes this event's argument", LogLevel::Warning));
    EXPECT_EQ(shop.FindChild("More")->GetComponent<ShopHooks>()->calls, std::vector<std::string>{"ShowItem skin_1"});

    // A target destroyed since is skipped quietly.
    shop.FindChild("More")->DestroyImmediate();
    // Clearing limits the check below to what the second run logs.
    log.Clear();
    shop.GetComponent<Shop>()->OnItemSelected.Invoke("skin_2");
    EXPECT_FALSE(log.Contains("More"));
}

TEST_F(EngineEventsTest, ListenersRunInOrderAndChangesDuringARunActFromThen) {
    EngineListIntEvent event;
    std::vector<std::string> ran;
    // Declared ahead of its listener because the first listener captures it by reference, and the
    // id is known only after the later AddListener.
    EngineListIntEvent::ListenerId second = 0;
    // While the event is running, this listener removes the one that comes next and adds a new one
    // at the end.
    event.AddListener([&](const std::vector<int>& values) {
        ran.push_back("first " + std::to_string(values.size()));
        event.RemoveListener(second);
        event.AddListener([&](const std::vector<int>&) { ran.push_back("added"); });
    });
    second = event.AddListener([&](const std::vector<int>&) { ran.push_back("second"); });
    event.AddListener([](const std::vector<int>&) { throw std::runtime_error("listener failed"); });
    event.AddListener([&](const std::vector<int>&) { ran.push_back("last"); });
    LogCapture log;
    event.Invoke({1, 2, 3});
    // The removed listener is skipped although the run had already begun, and the added one waits
    // for the next run. The listener that throws does not keep "last" from running.
    EXPECT_EQ(ran, (std::vector<std::string>{"first 3", "last"}));
    EXPECT_TRUE(log.Contains("listener failed", LogLevel::Error));

    ran.clear();
    // This also drops the listener added during the first run, so the next Invoke finds nobody to
    // call.
    event.RemoveAllListeners();
    event.Invoke({});
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(EngineEventsTest, EveryNamedEventIsKnownToTheRegistryByItsName) {
    // These are the bare names by which the registry finds the events. Each must also expose the
    // field "calls", the key under which a template stores the bound calls.
    for (const char* name : {"EngineStringEvent",      "EngineBoolEvent",
                             "EngineIntEvent",         "EngineFloatEvent",
                             "EngineDoubleEvent",      "EngineVector2Event",
                             "EngineVector3Event",     "EngineVector4Event",
                             "EngineActorEvent",       "EngineSceneBehaviourEvent",
                             "EngineListBoolEvent",    "EngineListStringEvent",
                             "EngineListIntEvent",     "EngineListFloatEvent",
                             "EngineListDoubleEvent",  "EngineListVector2Event",
                             "EngineListVector3Event", "EngineListVector4Event",
                             "EngineListActorEvent",   "EngineListSceneBehaviourEvent"}) {
        const platform::TypeInfo* type = platform::TypeRegistry::Get().Find(name);
        // Stops the test on a missing type, because the next line dereferences the pointer.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_NE(type->FindField("calls"), nullptr) << name;
    }
}

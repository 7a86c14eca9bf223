// The Java bridge and the managers' base: creation by name, adoption, the stand-in once an object is gone, and the
// bridge without a channel layer.
#include <gtest/gtest.h>

#include "channel/bridge/AndroidBridge.h"
#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/core/CoreManager.h"
#include "channel/bridge/hbgroup/HbGroupManager.h"
#include "channel/bridge/invite/InviteManager.h"
#include "channel/bridge/netcash/NetCashManager.h"
#include "channel/bridge/pay/PayManager.h"
#include "channel/bridge/pvp/PvpManager.h"
#include "channel/bridge/tj/TjManager.h"
#include "tests/channel/bridge/ChannelFixture.h"

namespace {

using bridgetest::ChannelTest;
using platform::SceneObject;
using Zq::ADManager;
using Zq::CoreManager;
using Zq::TjManager;

using ManagerBaseTest = ChannelTest;

TEST_F(ManagerBaseTest, AManagerIsMadeOnFirstUseOnAPersistentObjectNamedAfterItsType) {
    CoreManager& core = CoreManager::Instance();
    EXPECT_EQ(core.Object().Name(), "CoreManager");
    EXPECT_EQ(core.Tag(), "Core");
    EXPECT_EQ(ADManager::Instance().Tag(), "AD");
    EXPECT_TRUE(core.Object().OwningScene().IsPersistent());
    EXPECT_EQ(&CoreManager::Instance(), &core);
    EXPECT_TRUE(Logged("Instance Name: CoreManager"));

    // A scene load that took the manager's object with it would leave Instance to build another.
    // The unchanged address and a count of exactly one CoreManager show that the object was
    // neither destroyed nor doubled by the load and the frame after it.
    host().Scenes().AddToBuild(0, "Next", [](platform::Scene&) {});
    host().Scenes().LoadScene(0);
    host().StepFrames(1);
    EXPECT_EQ(&CoreManager::Instance(), &core) << "kept across scene loads";
    EXPECT_EQ(host().Scenes().FindObjectsOfType<CoreManager>().size(), 1u);
}

TEST_F(ManagerBaseTest, TheManagersWithoutOperationsStandWhereTheyAreLookedFor) {
    // The references are bound while the table is built, so the Instance calls have all run before
    // the loop looks up any name. FindByName must then return that very object, compared by
    // address, not merely one with an equal name.
    struct Case {
        SceneObject& object;
        const char* name;
    } cases[] = {
        {Zq::HbGroupManager::Instance().Object(), "HbGroupManager"},
        {Zq::InviteManager::Instance().Object(), "InviteManager"},
        {Zq::NetCashManager::Instance().Object(), "NetCashManager"},
        {Zq::PvpManager::Instance().Object(), "PvpManager"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host().Scenes().FindByName(c.name), &c.object) << c.name;
        EXPECT_TRUE(c.object.OwningScene().IsPersistent()) << c.name;
    }
    EXPECT_EQ(Zq::NetCashManager::Instance().Tag(), "NetCash");
    // Asking a second time must lead to the same object, not a new one. The index 3 is the
    // PvpManager row, so reordering the table means changing it too.
    EXPECT_EQ(&Zq::PvpManager::Instance().Object(), &cases[3].object);
}

TEST_F(ManagerBaseTest, AManagerPlacedInASceneIsAdoptedAndWorksOnItsFirstCall) {
    // The component has to be in place before the first Instance call of this test, as the point
    // is that Instance finds it instead of creating its own.
    TjManager& placed = SceneObject::Create("TjManager").AddComponent<TjManager>();
    EXPECT_EQ(&TjManager::Instance(), &placed);
    TjManager::Instance().StartLevel("L_1");
    // Arguments are compared as rendered text, in which a string keeps its quotes: L_1 is expected
    // as "L_1" with the quotes included.
    EXPECT_EQ(LastArgs("startLevel"), "\"L_1\"");

    // Reached directly, without Instance, it still initialises itself.
    SceneObject& other = SceneObject::Create("Elsewhere");
    Zq::PayManager& pay = other.AddComponent<Zq::PayManager>();
    pay.OpenMoreGame();
    EXPECT_EQ(CallCount("openMoreGame"), 1u);
}

// Creation order decides the outcome: A comes before B, so A's component is the one expected. The
// duplicate is reported as an error in the log, and Instance still returns a usable manager.
TEST_F(ManagerBaseTest, TwoManagersOfOneTypeAreAnErrorAndTheFirstIsUsed) {
    TjManager& first = SceneObject::Create("A").AddComponent<TjManager>();
    SceneObject::Create("B").AddComponent<TjManager>();
    EXPECT_EQ(&TjManager::Instance(), &first);
    EXPECT_TRUE(log.Contains("More than 1!", platform::LogLevel::Error));
}

TEST_F(ManagerBaseTest, OnceItsObjectIsGoneAManagerAnswersEmptyAndCallsNothing) {
    layer.Profile().channel = "vivo";
    layer.Profile().answers.insert_or_assign("isSupportExit", platform::JavaValue::Bool(true));
    EXPECT_EQ(CoreManager::Instance().GetChannel(), "vivo");
    CoreManager::Instance().Object().Destroy();
    Zq::PayManager::Instance().Object().Destroy();
    // The checks on the destroyed objects come after a stepped frame, once the teardown has run
    // and logged its line.
    host().StepFrames(1);
    EXPECT_TRUE(Logged("OnDestroy~~~~~~~"));
    EXPECT_TRUE(CoreManager::ApplicationIsQuitting());

    // The GetChannel call above was recorded by the layer. Without this reset the later check that
    // no calls were made would fail on it.
    layer.ClearCalls();
    CoreManager& gone = CoreManager::Instance();
    EXPECT_TRUE(gone.IsStandIn());
    EXPECT_EQ(gone.GetChannel(), "");
    EXPECT_FALSE(Zq::PayManager::Instance().IsSupportExit());
    gone.InitGameConfig(1, [](bool) { FAIL() << "nothing answers a stand-in"; });
    Zq::PayManager::Instance().ShowExitPanel();
    EXPECT_TRUE(layer.Calls().empty());
    EXPECT_EQ(host().Scenes().FindByName("CoreManager"), nullptr) << "no new object was made";
    EXPECT_EQ(&CoreManager::Instance(), &gone);
    EXPECT_TRUE(Logged("CoreManager: its object is gone; its operations answer empty"));
}

TEST(ManagerBaseRuns, ANewRunMakesItsManagerAfresh) {
    platform::testing::TemporaryFolder folder;
    for (int run = 0; run < 2; ++run) {
        platform::Host host;
        EXPECT_FALSE(CoreManager::ApplicationIsQuitting());
        CoreManager& core = CoreManager::Instance();
        EXPECT_FALSE(core.IsStandIn()) << "run " << run;
        core.Object().Destroy();
        host.StepFrames(1);
        EXPECT_TRUE(CoreManager::Instance().IsStandIn());
    }
}

TEST(AndroidBridgeWithoutLayer, CallsAnswerEmptyWithOneWarningPerRun) {
    platform::Host host;
    platform::LogCapture log;
    // A bridge still installed at this point would make the empty answers below prove nothing, so
    // the test stops here if there is one.
    ASSERT_EQ(platform::JavaBridge::Current(), nullptr);
    // Each return type has its own empty value: "" for text, false for bool and 0 for int. The
    // four calls together may log the warning only once.
    EXPECT_EQ(Zq::AndroidBridge::Instance().CallFun<std::string>("getChannel", {}), "");
    EXPECT_FALSE(Zq::AndroidBridge::Instance().CallFun<bool>("isAdReady", {"skin"}));
    EXPECT_EQ(Zq::AndroidBridge::Instance().CallFun<int>("getNetState", {}), 0);
    EXPECT_NO_THROW(Zq::AndroidBridge::Instance().CallActivityFun("OpenOppoCrossPush"));
    EXPECT_EQ(log.Count("no channel layer is installed"), 1u);
}

// A Java layer whose class is missing: calls go to the activity's method of the same name.
class ActivityOnly : public platform::JavaBridge {
public:
    bool HasClass(std::string_view) const override { return false; }
    platform::JavaValue CallStatic(std::string_view, std::string_view, const platform::JavaArgs&,
                                   platform::JavaType) override {
        // Throws as Java does for a missing class, so a bridge that ignored HasClass and tried the
        // static call would be noticed.
        throw platform::JavaException("java.lang.ClassNotFoundException");
    }
    bool HasActivity() const override { return true; }
    platform::JavaValue CallActivity(std::string_view method, const platform::JavaArgs& args,
                                     platform::JavaType type) override {
        calls.push_back(std::string(method) + "(" + platform::JavaArgsText(args) + ")");
        // True differs from the empty answer false, so a true result from CallFun<bool> must have
        // come from this method. Any other requested type gets a null value.
        return type == platform::JavaType::Bool ? platform::JavaValue::Bool(true) : platform::JavaValue::Null();
    }
    std::vector<std::string> calls;
};

TEST(AndroidBridgeWithoutClass, CallsTheActivityAndJavaFailuresReachTheCaller) {
    platform::Host host;
    ActivityOnly activity;
    platform::JavaBridge::ScopedCurrent current(activity);
    Zq::AndroidBridge::Instance().CallFun("x", {"a", Zq::JInt(1)});
    EXPECT_TRUE(Zq::AndroidBridge::Instance().CallFun<bool>("y", {}));
    EXPECT_EQ(activity.calls, (std::vector<std::string>{"x(\"a\", 1)", "y()"}));

    // The second layer is made current while the first is still in scope, so the next call goes to
    // the simulated layer. An unknown method there must surface as JavaException; only the absence
    // of a layer is turned into an empty answer.
    platform::SimulatedChannelLayer layer(host, platform::DeviceProfile::Default());
    platform::JavaBridge::ScopedCurrent simulated(layer);
    EXPECT_THROW(Zq::AndroidBridge::Instance().CallFun("noSuchMethod"), platform::JavaException);
}

}  // namespace

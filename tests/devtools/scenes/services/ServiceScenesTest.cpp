// The service test scenes on the host loop: each shipped scene is loaded from the build list and its buttons are
// clicked as a tester would; what they report goes to the log or to their widgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/scenes/services/MonetizationTestBehaviour.h"
#include "devtools/scenes/services/MyShopControllerWrapper.h"
#include "devtools/scenes/services/SequenceTest.h"
#include "devtools/scenes/services/SubShopItemExample.h"
#include "devtools/scenes/services/TestSharedData.h"
#include "marketing/AnalyticsCenter.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "tests/devtools/scenes/services/SceneSupport.h"
#include "tests/marketing/AnalyticsSupport.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Orvane::Services::GameTools::MonetizationTestBehaviour;
using Orvane::Services::GameTools::SequenceTest;
using Orvane::Services::GameTools::TestSharedData;

// One fixture for the scene tests below. An ASSERT that fails inside a shared scene function ends
// that function, not the test, so the steps after it still run.
class ServiceScenesTest : public platform::testing::RuntimeFixture {
protected:
    void Load(const char* scene) { servicescenes::Load(host(), scene); }
    void Click(const std::string& path) { servicescenes::Click(host(), path); }
    template <class T>
    T& Tester() {
        T* found = host().Scenes().FindObjectOfType<T>(true);
        // Throws because a gtest ASSERT can stand only in a function that returns void, and this
        // one returns a reference. The exception fails the test.
        if (!found) throw std::logic_error("no tester in the scene");
        return *found;
    }

    platform::LogCapture log;
};

// The listener's filter passes only events marked to trigger.
TEST_F(ServiceScenesTest, TheEventSceneShowsOnlyTheMessageItsFilterLetsThrough) {
    Load("EventTest");
    Click("Canvas/TriggerAndShouldNotShow");
    EXPECT_FALSE(log.Contains("the message should not be shown"));
    Click("Canvas/TriggerAndShouldShow");
    Click("Canvas/TriggerAndShouldShow");
    EXPECT_EQ(log.Count("the message should be shown"), 2u);
    // A scene loaded again listens afresh, once: the old listener went with its scene.
    Load("EventTest");
    // Drops the two lines from before the reload. One line then means one listener; a leftover
    // from the first load would make it two.
    log.Clear();
    Click("Canvas/TriggerAndShouldShow");
    EXPECT_EQ(log.Count("the message should be shown"), 1u);
}

TEST_F(ServiceScenesTest, TheStoredValueSceneIncrementsAndAZeroStepChangesNothing) {
    Load("SharedDataTest");
    TestSharedData& tester = Tester<TestSharedData>();
    auto* text = host().Scenes().FindByPath("Canvas/DefaultText", true)->GetComponent<platform::Text>();
    // A zero step writes nothing at all: the value reads 0 and the key is still absent, which
    // tells "nothing written" from "0 written".
    tester.IncrementDefaultValue(0);
    EXPECT_EQ(tester.GetDefaultValue(), 0);
    EXPECT_FALSE(platform::KeyValueStore::Current().HasKey(tester.key));
    EXPECT_EQ(text->GetText(), "") << "a zero step leaves the texts";

    Click("Canvas/IncrementDefaultValue");
    // The button adds 1 and this call 4, which gives the 5 read below from a store that held no
    // value.
    tester.IncrementDefaultValue(4);
    EXPECT_EQ(platform::KeyValueStore::Current().GetInt("TestSharedData"), 5);
    EXPECT_EQ(text->GetText(), TestSharedData::kNotEnabled);

    Click("Canvas/IncrementSharedValue");
    EXPECT_TRUE(log.Contains("SharedData: 1"));
    EXPECT_TRUE(log.Contains("SharedData: Fetched 0"));
}

TEST_F(ServiceScenesTest, TheAdvertSceneLightsItsStatusesAndLogsEachResult) {
    Load("MonetizationTest");
    // Looks the widget up again on each call, so it gives the colour at that moment. The name must
    // belong to an object under Canvas with an Image, since neither lookup is checked.
    const auto color = [&](const char* name) {
        return host()
            .Scenes()
            .FindByPath(std::string("Canvas/") + name, true)
            ->GetComponent<platform::Image>()
            ->GetColor();
    };
    const platform::Color green{0, 1, 0, 1};
    // No click has happened yet: the two frames run by Load are enough for these three to turn
    // green.
    EXPECT_EQ(color("InitStatus"), green);
    EXPECT_EQ(color("RewardedStatus"), green);
    EXPECT_EQ(color("InterStatus"), green);
    EXPECT_EQ(color("BannerStatus"), (platform::Color{1, 0.92156863f, 0.015686275f, 1})) << "nothing lights the banner";

    Click("Canvas/DisplayRewarded");
    Click("Canvas/DisplayInterstitial");
    Click("Canvas/DisplayBanner");
    EXPECT_TRUE(log.Contains("Result rewarded : False"));
    EXPECT_TRUE(log.Contains("Result interstitial : False"));
    EXPECT_TRUE(log.Contains("Result banner : False"));
    EXPECT_FALSE(log.Contains("Rewarded rewarded!")) << "the inert facade never rewards";

    // The readiness check stops with its scene.
    host().Scenes().LoadScene("EventTest");
    // Two seconds give a check that outlived its scene time to run and log an error. The count of
    // zero covers the loads and clicks above too.
    host().StepSeconds(2);
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 0u);
}

// Each call of the analytics scene reaches the providers; the text says so in green.
TEST_F(ServiceScenesTest, TheAnalyticsSceneSendsOneOfEachAndSaysSuccess) {
    // Registered before the scene loads, because the scene sends its calls on its own, without a
    // click. The test keeps its share of the pointer to read the records afterwards.
    auto provider = std::make_shared<marketingtest::RecordingProvider>();
    AnalyticsCenter::RegisterProvider(AnalyticsCenter::PROVIDERS::COUNTLY, provider);
    Load("AnalyticsTest");
    host().StepSeconds(1);
    auto* text = host().Scenes().FindByPath("Canvas/Text", true)->GetComponent<platform::Text>();
    EXPECT_EQ(text->GetText(), "Success!");
    EXPECT_EQ(text->GetColor(), (platform::Color{0, 1, 0, 1}));
    ASSERT_EQ(provider->properties.size(), 1u);
    // Cuts the six characters of the prefix, so "coins=42" gives 42. The test pins just the range
    // of the amount, 0 to 999; text that is no number makes stoi throw, which fails the test.
    const int coins = std::stoi(provider->properties.front().substr(std::string("coins=").size()));
    EXPECT_GE(coins, 0);
    EXPECT_LE(coins, 999);
    EXPECT_EQ(provider->transactions.size(), 1u);
}

// The fade runs ten steps of a tenth each on the sprite's own material, then stops; the other two sequences log in
// order, the counter one line a frame.
TEST_F(ServiceScenesTest, TheSequenceSceneFadesItsSpriteInTenStepsAndLogsEachStep) {
    Load("SequenceTest");
    SequenceTest& tester = Tester<SequenceTest>();
    // More frames than the ten steps take, so an eleventh would show in the log, yet too few for
    // the delayed second action.
    host().StepFrames(20);
    std::vector<std::string> colours;
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        if (line.text.rfind("RGBA(", 0) == 0) colours.push_back(line.text);
        lines.push_back(line.text);
    }
    ASSERT_EQ(colours.size(), 10u) << "one colour a step, and no eleventh step";
    // The colour is logged after its step, so 1 - 0.1 = 0.9 comes first, not 1.
    EXPECT_EQ(colours.front(), "RGBA(1.000, 1.000, 1.000, 0.900)");
    // A tenth has no exact binary form, so ten subtractions need not end on exactly 0; the fade
    // may finish slightly below it.
    EXPECT_LE(tester.f, 0.0f);
    platform::SpriteRenderer* sprite = tester.renderer.Get();
    ASSERT_NE(sprite, nullptr) << "the renderer of its own object";
    EXPECT_FLOAT_EQ(sprite->GetMaterial()->GetMainColor().a, tester.f);
    // Writing the alpha to the shared default material would change its colour here, so white
    // shows that the sprite got a material of its own.
    EXPECT_EQ(platform::SpriteRenderer::DefaultMaterial()->GetMainColor(), platform::Color::White())
        << "the shared material stays as it was";

    // Gives the index of the first line equal to the text. A missing line gives lines.size() and
    // so counts as later than every other. It searches the lines copied above, not what is logged
    // afterwards.
    const auto at = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    EXPECT_LT(at("False"), at("first action True")) << "not running before it is run";
    for (int i = 0; i < 10; ++i) EXPECT_EQ(log.Count("i →" + std::to_string(i)), 1u) << i;
    EXPECT_FALSE(log.Contains("second action")) << "the delay is not over";
    host().StepSeconds(5);
    EXPECT_EQ(log.Count("second action"), 1u);
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 0u);
}

// The wrapper draws the item its input names, in the state chosen in its dropdown, into its own widgets.
TEST_F(ServiceScenesTest, TheShopWrapperDrawsTheNamedItemInTheChosenStateAndStops) {
    using Orvane::Vorp::Shop::ShopController;
    using Orvane::Vorp::Shop::ShopItemStatus;
    using Orvane::Vorp::Shop::Example::MyShopControllerWrapper;
    Load("ShopWrapperTest");
    host().StepSeconds(1);
    ShopController* shop = ShopController::Current();
    ASSERT_TRUE(shop && shop->IsInitialized());
    MyShopControllerWrapper& wrapper = Tester<MyShopControllerWrapper>();
    auto* name = host().Scenes().FindByPath("Canvas/Name", true)->GetComponent<platform::Text>();

    // No id, or one the shop does not know: nothing is drawn.
    for (const char* id : {"", "no_such_skin"}) {
        wrapper.input->SetText(id);
        Click("Canvas/Render");
        EXPECT_EQ(name->GetText(), "") << id;
    }

    wrapper.input->SetText("skin_red");
    Click("Canvas/Status");
    // The click before this one opens the list. Item 1 is the Unlocked state that the item is
    // asked for below.
    Click("Canvas/Status/Dropdown List/Item 1");
    Click("Canvas/Render");
    EXPECT_EQ(name->GetText(), "Red Dash");
    // Held past StopRendering, so the same record shows its display count going from 1 to 0.
    const auto record = shop->GetItem("skin_red")->GetRendererFor(ShopItemStatus::Unlocked, 0, 0, false);
    ASSERT_NE(record, nullptr) << "drawn in the chosen state";
    EXPECT_EQ(record->DisplayCount(), 1u);
    EXPECT_FLOAT_EQ(wrapper.previewImg->GetColor().a, 1.0f);

    Click("Canvas/StopRendering");
    EXPECT_EQ(record->DisplayCount(), 0u);
    EXPECT_EQ(wrapper.texture, nullptr);

    // The sample item of the shop, read from its file with every field.
    wrapper.input->SetText("sub_shop_item_example");
    Click("Canvas/Render");
    EXPECT_EQ(name->GetText(), "Sample Item");
    const std::string text = shop->GetItem("sub_shop_item_example")->ToString();
    EXPECT_NE(text.find("myInt = 7"), std::string::npos) << text;
    EXPECT_NE(text.find("myString = sample"), std::string::npos) << text;
    // Nothing cleared the log in this test, so this also says that the empty and the unknown id
    // were refused without an error line.
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 0u);
}

TEST(SubShopItemExampleTest, ToStringListsThePublicFieldsUnderTheShortName) {
    Orvane::Vorp::Shop::SubShopItemExample item;
    item.id = "sample";
    item.myInt = 7;
    item.myString = "text";
    const std::string text = item.ToString();
    EXPECT_EQ(text.rfind("SubShopItemExample\n{\n", 0), 0u) << text;
    EXPECT_EQ(text.back(), '}');
    EXPECT_NE(text.find("\tint32 myInt = 7\n"), std::string::npos) << text;
    for (const char* field :
         {"myInt", "myFloat", "myDouble", "myLong", "myUInt", "myString", "myBool", "vect3", "vect2", "id"}) {
        // The space before the name keeps "id" from matching the tail of a longer field name.
        // Presence is checked here, not type, value or order.
        EXPECT_NE(text.find(std::string(" ") + field + " = "), std::string::npos) << field << "\n" << text;
    }
}

}  // namespace

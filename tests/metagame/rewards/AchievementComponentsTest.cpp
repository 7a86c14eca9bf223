// The achievement components on the host loop and the UI model: a list made from the shipped cell template over the
// small catalogue, the popup's claim and cancellation, and the developer setter with its staff check and parsing.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "metagame/rewards/ProgressBarComponent.h"
#include "metagame/rewards/achievements/CustomAchievementComponent.h"
#include "metagame/rewards/achievements/CustomAchievementPopupComponent.h"
#include "metagame/rewards/achievements/CustomAchievementSetterComponent.h"
#include "metagame/rewards/achievements/CustomAchievementsContainerComponent.h"
#include "metagame/rewards/achievements/CustomAchievementsSetterContainerComponent.h"
#include "platform/scene/CreationBatch.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/metagame/rewards/AchievementSupport.h"

namespace {

using Orvane::Services::UI::Engine::ProgressBarComponent;
using Orvane::Template::Achievements::CustomAchievementComponent;
using Orvane::Template::Achievements::CustomAchievementPopupComponent;
using Orvane::Template::Achievements::CustomAchievementsContainerComponent;
using Orvane::Template::Achievements::CustomAchievementSetterComponent;
using Orvane::Template::Achievements::CustomAchievementsSetterContainerComponent;
using platform::SceneObject;
using namespace achievementtest;

// Makes a named child with a rect transform, the base of each UI object built here; the caller
// adds whatever else it needs.
SceneObject& Widget(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.CreateChild(name);
    object.AddComponent<platform::RectTransform>();
    return object;
}

class Components : public AchievementRun {
protected:
    Components() {
        canvas.AddComponent<platform::Canvas>();
        // The popup starts hidden, so finding it active later proves that something showed it.
        popupObject.SetActive(false);
        popup = &popupObject.AddComponent<CustomAchievementPopupComponent>();
        popup->Title = Widget(popupObject, "Title").AddComponent<platform::Text>();
        popup->Description = Widget(popupObject, "Description").AddComponent<platform::Text>();
        popup->RewardIcon = Widget(popupObject, "Icon").AddComponent<platform::Image>();
        // Each name is paired with the address of the popup's field, so one loop can build both
        // buttons and store them in the right place.
        for (auto [name, button] : {std::pair{"Close", &popup->CloseButton}, std::pair{"Claim", &popup->ClaimButton}}) {
            SceneObject& object = Widget(popupObject, name);
            object.AddComponent<platform::Image>();
            *button = object.AddComponent<platform::Button>();
        }
    }

    // The list, made as a scene makes it: fields first, then its creation fills it.
    CustomAchievementsContainerComponent& MakeList(const char* blueprint = "achievements/cell") {
        // The batch lasts until the function returns and holds back the component's creation until
        // then. The fields below are therefore set when creation reads them to fill the list.
        platform::CreationBatch batch(host().Scenes());
        auto& component = list.AddComponent<CustomAchievementsContainerComponent>();
        component.AchievementsContainer = list;
        component.AchievementBlueprint = platform::TemplateRef(blueprint);
        component.Popup = popup;
        return component;
    }
    // Cells are found by name, which is the key of their achievement. The result is null when
    // there is no such cell, so BarText may be used only for achievements in the list.
    SceneObject* Cell(const std::string& key) { return list.FindChild(key, true); }
    std::string BarText(const std::string& key) {
        return Cell(key)->FindChild("Bar/Label", true)->GetComponent<platform::Text>()->GetText();
    }
    // Runs a frame after the click so that its effects are in place when the caller checks them.
    // The result tells whether the click was delivered, not whether it changed anything.
    bool Click(SceneObject& object) {
        const bool delivered = platform::EventSystem::Click(object);
        host().RunFrame();
        return delivered;
    }

    // The order of these members matters: the list and the popup object are created as children of
    // the canvas, so the canvas must be initialised first. All of them exist before the
    // constructor's body uses them.
    SceneObject& canvas = SceneObject::Create("Canvas");
    SceneObject& list = Widget(canvas, "List");
    SceneObject& popupObject = Widget(canvas, "Popup");
    CustomAchievementPopupComponent* popup = nullptr;
};

TEST_F(Components, TheListIsEmptiedThenHoldsOneCellPerAchievementInOrder) {
    Widget(list, "Old");
    Widget(list, "Older");
    auto wins = Get("wins");
    // The value is set before the list is made, so the new cell already shows it. At 40 of 30 the
    // plain ratio would be about 1.33, but the bar's fill must stop at 1.
    wins->UserValue = 40;
    MakeList();
    host().RunFrame();
    std::vector<std::string> names;
    for (size_t i = 0; i < list.ChildCount(); ++i) names.push_back(list.Child(i).Name());
    EXPECT_EQ(names, (std::vector<std::string>{"wins", "jumps", "combo", "distance"}));
    EXPECT_EQ(Cell("wins")->FindChild("Name")->GetComponent<platform::Text>()->GetText(), "Wins");
    EXPECT_EQ(BarText("wins"), "40 / 30") << "every step reached, no token: the last";
    EXPECT_FLOAT_EQ(Cell("wins")->FindChild("Bar/Fill")->GetComponent<platform::Image>()->FillAmount(), 1.0f);
    EXPECT_EQ(BarText("jumps"), "0 / 5");

    // Without thresholds: no bar, no icon, and a click opens nothing.
    EXPECT_FALSE(Cell("distance")->FindChild("Bar", true)->IsActiveSelf());
    EXPECT_FALSE(Cell("distance")->FindChild("Icon", true)->IsActiveSelf());
    Click(*Cell("distance"));
    EXPECT_FALSE(popupObject.IsActiveSelf());
}

TEST_F(Components, ATemplateWithoutItsCellIsASetUpError) {
    MakeList("");
    EXPECT_EQ(log.Count(CustomAchievementsContainerComponent::kNoBlueprint), 1u) << "raised, and logged by the host";
    EXPECT_EQ(list.ChildCount(), 0u);
    // This template exists but holds a setter instead of an achievement cell, which leads to the
    // second error. Init is called by hand because the component's creation has already run.
    list.GetComponent<CustomAchievementsContainerComponent>()->AchievementBlueprint =
        platform::TemplateRef("achievements/setter");
    list.GetComponent<CustomAchievementsContainerComponent>()->Init();
    host().RunFrame();
    EXPECT_EQ(log.Count(CustomAchievementsContainerComponent::kNoCell), 1u);
}

TEST_F(Components, ThePopupClaimsOnlyACompleteThreshold) {
    MakeList();
    host().RunFrame();
    auto wins = Get("wins");
    // The value changes after the cell was made with 0, so the click must work from the current
    // value and not from what the cell first displayed.
    wins->UserValue = 12;
    ASSERT_TRUE(Click(*Cell("wins")));
    EXPECT_TRUE(popupObject.IsActiveSelf());
    EXPECT_EQ(popup->Title.Get()->GetText(), "Wins");
    EXPECT_EQ(popup->AchievementThreshold, wins->Thresholds[1]) << "computed again at the click";
    Click(popup->ClaimButton.Get()->Object());
    EXPECT_TRUE(popupObject.IsActiveSelf()) << "no token: nothing happens";
    EXPECT_EQ(Product("trails", "spark")->Quantity, 0);

    // The token is what makes the first threshold claimable. From here GetNextThreshold returns
    // the one described as "Ten" instead of the second threshold shown before.
    wins->Thresholds[0]->RegisterActionToken("a1", "t1");
    // The test calls Show itself because a click on the cell does not hand back the promise. The
    // cell's own showing is still waiting, so this call cancels it, which accounts for the one
    // "User Cancelled" in the log.
    auto shown = popup->Show(wins->GetNextThreshold());
    EXPECT_EQ(popup->Description.Get()->GetText(), "Ten");
    Click(popup->ClaimButton.Get()->Object());
    ASSERT_TRUE(shown.IsResolved());
    EXPECT_FALSE(popupObject.IsActiveSelf());
    EXPECT_EQ(Product("boards", "oak")->Quantity, 1);
    EXPECT_EQ(log.Count("User Cancelled"), 1u) << "the cell's showing was replaced by the second one";
    // Claiming uses up the token, so opening the popup and pressing Claim again must not grant a
    // second board.
    Click(*Cell("wins"));
    Click(popup->ClaimButton.Get()->Object());
    EXPECT_EQ(Product("boards", "oak")->Quantity, 1) << "the token was spent";
}

TEST_F(Components, CloseAndANewShowingRejectTheWaitingPromise) {
    auto jumps = Get("jumps");
    auto first = popup->Show(jumps->Thresholds[0]);
    // Only one showing can wait at a time. Even for the same threshold the new call rejects the
    // first promise, and the second stays pending until Close is clicked.
    auto second = popup->Show(jumps->Thresholds[0]);
    EXPECT_EQ(Error(first), CustomAchievementPopupComponent::kCancelled);
    EXPECT_TRUE(second.IsPending());
    Click(popup->CloseButton.Get()->Object());
    EXPECT_EQ(Error(second), CustomAchievementPopupComponent::kCancelled);
    EXPECT_FALSE(popupObject.IsActiveSelf());
}

TEST_F(Components, TheSetterReadsDecimalIntegersWithin32Bits) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // The limits are tested on both sides: 2147483647 is accepted and 2147483648, one more, is
    // not. One leading sign is allowed, but a second sign, a space, a fraction, a hexadecimal
    // prefix or trailing letters reject the whole text instead of giving the part that could be
    // read.
    const Case cases[] = {{"12", 12},
                          {"-7", -7},
                          {"+3", 3},
                          {"0", 0},
                          {"2147483647", std::numeric_limits<int32_t>::max()},
                          {"-2147483648", std::numeric_limits<int32_t>::min()},
                          {"2147483648", std::nullopt},
                          {"-2147483649", std::nullopt},
                          {"99999999999999999999", std::nullopt},
                          {"12a", std::nullopt},
                          {"abc", std::nullopt},
                          {"", std::nullopt},
                          {" 1", std::nullopt},
                          {"1.5", std::nullopt},
                          {"0x10", std::nullopt},
                          {"++1", std::nullopt},
                          {"+-1", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(CustomAchievementSetterComponent::ParseValue(c.text), c.value) << c.text;
}

TEST_F(Components, TheSetterActsOnlyOnStaffInstalls) {
    SceneObject& panel = Widget(canvas, "Setters");
    {
        // The inner block ends the batch once the container and the blueprint are set, so the
        // setters are created from complete fields before the frame below.
        platform::CreationBatch batch(host().Scenes());
        auto& setters = panel.AddComponent<CustomAchievementsSetterContainerComponent>();
        setters.AchievementSettersContainer = panel;
        setters.AchievementSetterBlueprint = platform::TemplateRef("achievements/setter");
    }
    host().RunFrame();
    ASSERT_NE(panel.FindChild("wins"), nullptr);
    SceneObject& set = *panel.FindChild("wins/Set");
    // The device is still in the fixture's install mode, which does not count as staff, so the
    // click is refused with a message and the value stays 0.
    Click(set);
    EXPECT_EQ(log.Count(CustomAchievementSetterComponent::kNotStaff), 1u);
    EXPECT_EQ(Get("wins")->UserValue, 0);

    // The staff check is made at each click, so the setters already on the panel start to work
    // without being rebuilt.
    runtime->GetDevice().SetInstallMode(platform::InstallMode::Developer);
    auto* field = panel.FindChild("wins/Value")->GetComponent<platform::InputField>();
    // Text that cannot be parsed is reported with the text itself appended to the message, and the
    // achievement keeps its value.
    field->SetText("letters");
    Click(set);
    EXPECT_EQ(log.Count(std::string(CustomAchievementSetterComponent::kNotANumber) + "letters"), 1u);
    EXPECT_EQ(Get("wins")->UserValue, 0);
    field->SetText("12");
    Click(set);
    EXPECT_EQ(Get("wins")->UserValue, 12);
    // The count covers the whole test, so it also shows that neither the refused click nor the one
    // with unreadable text went as far as the reward step.
    EXPECT_EQ(log.Count("Got reward : True"), 1u);
}

}  // namespace

// The game's panels in the shipped game scene: one instance per class that reads empty once its panel is gone,
// visibility through the canvas group, and the popup markers that keep the menu's mini-video advert closed while
// any popup shows.
#include <gtest/gtest.h>

#include "core/ui/PopupType.h"
#include "game/screens/panels/BasePanelController.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/game/screens/ScreensSupport.h"

using screenstest::GameWorld;

namespace {

class SkillPanel : public BasePanelController<SkillPanel> {};
class CodePanel : public BasePanelController<CodePanel> {};

// A panel under the screens' canvas, with a button; `popup` false clears IsPopupType before the panel starts.
template <class P>
P& MakePanel(GameWorld& world, const std::string& name, bool popup = true) {
    platform::SceneObject& object = world.At("UI").CreateChild(name);
    object.SetActive(false);
    P& panel = object.AddComponent<P>();
    panel.IsPopupType = popup;
    platform::SceneObject& button = object.CreateChild("Button");
    button.AddComponent<platform::Button>();
    object.SetActive(true);
    return panel;
}

// The menu with its mini-video advert asked for (stage index 3, its delay over), before the limited box that the
// menu opens over itself half a second after it shows.
struct Menu : GameWorld {
    Menu() : GameWorld(3) { host().StepSeconds(0.4); }
    bool MiniVideo() { return UiController::HasShowMiniVideo && Shown("UI/Menu/MiniVideo"); }
};

}  // namespace

TEST(Panels, TheInstanceReadsEmptyOnceThePanelIsDestroyed) {
    GameWorld world(0);
    EXPECT_EQ(SkillPanel::Instance(), nullptr);
    SkillPanel& first = MakePanel<SkillPanel>(world, "First");
    EXPECT_EQ(SkillPanel::Instance(), &first);
    EXPECT_EQ(CodePanel::Instance(), nullptr);
    SkillPanel& second = MakePanel<SkillPanel>(world, "Second");
    EXPECT_EQ(SkillPanel::Instance(), &second);
    second.Object().Destroy();
    world.host().StepFrames(1);
    EXPECT_EQ(SkillPanel::Instance(), nullptr);
}

TEST(Panels, APanelStartsHiddenAndTakesInputOnlyWhileShown) {
    GameWorld world(0);
    SkillPanel& panel = MakePanel<SkillPanel>(world, "Skill");
    const auto* group = panel.GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    struct Step {
        void (SkillPanel::*change)();
        bool visible;
    };
    for (const Step step : {Step{nullptr, false}, Step{&SkillPanel::Show, true}, Step{&SkillPanel::Hide, false},
                            Step{&SkillPanel::Show, true}, Step{&SkillPanel::HideWitoutMiniVideo, false}}) {
        if (step.change) (panel.*step.change)();
        EXPECT_EQ(panel.IsVisible(), step.visible);
        EXPECT_EQ(group->Alpha(), step.visible ? 1.0f : 0.0f);
        EXPECT_EQ(group->BlocksRaycasts(), step.visible);
        EXPECT_EQ(world.Click("UI/Skill/Button"), step.visible);
        EXPECT_EQ(panel.GetPopupType()->IsShowing, step.visible);
    }
}

TEST(MiniVideo, PopupsInTheMenuKeepItClosedUntilTheLastOneHides) {
    Menu menu;
    EXPECT_TRUE(menu.MiniVideo());
    SkillPanel& skill = MakePanel<SkillPanel>(menu, "Skill");
    CodePanel& code = MakePanel<CodePanel>(menu, "Code");
    EXPECT_TRUE(menu.MiniVideo());
    skill.Show();
    EXPECT_FALSE(menu.MiniVideo());
    code.Show();
    skill.Hide();
    EXPECT_FALSE(menu.MiniVideo());
    code.Hide();
    EXPECT_TRUE(menu.MiniVideo());
    menu.host().StepFrames(2);
    EXPECT_GE(menu.CallsOf("openYsAd", UiController::kMiniVideoAdvert), 1u);

    // The race HUD closes it too.
    menu.Screens().GamePanel(PlayMode::normal);
    EXPECT_FALSE(menu.MiniVideo());
    EXPECT_GE(menu.CallsOf("closeAd", UiController::kMiniVideoAdvert), 1u);
}

TEST(MiniVideo, APanelThatIsNoPopupNeverTouchesIt) {
    Menu menu;
    SkillPanel& panel = MakePanel<SkillPanel>(menu, "Skill", false);
    EXPECT_EQ(panel.GetPopupType(), nullptr);
    panel.Show();
    EXPECT_TRUE(menu.MiniVideo());
}

TEST(MiniVideo, AHandOverWithoutTheAdvertLeavesItClosedThroughout) {
    Menu menu;
    SkillPanel& skill = MakePanel<SkillPanel>(menu, "Skill");
    CodePanel& code = MakePanel<CodePanel>(menu, "Code");
    skill.Show();
    skill.HideWitoutMiniVideo();
    EXPECT_FALSE(menu.MiniVideo());
    code.Show();
    EXPECT_FALSE(menu.MiniVideo());
    code.Hide();
    EXPECT_TRUE(menu.MiniVideo());
}

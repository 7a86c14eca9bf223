// The channel edition's popup panels (random match, limited box) in the shipped game scene: listed with the
// screens' popup markers through the panels' hook, so that the menu's mini-video advert stays closed while one
// shows; the other channel panels are not popups.
#include <gtest/gtest.h>

#include <string>

#include "channel/features/BulletScreenPanelController.h"
#include "channel/features/PopupLimitBoxController.h"
#include "channel/features/RandomMatchPanelController.h"
#include "core/ui/PopupType.h"
#include "tests/game/screens/ScreensSupport.h"

using screenstest::GameWorld;

namespace {

// The menu with its mini-video advert asked for (stage index 3, its delay over), before the limited box that the
// menu opens over itself half a second after it shows.
struct Menu : GameWorld {
    Menu() : GameWorld(3) { host().StepSeconds(0.4); }
    bool MiniVideo() { return UiController::HasShowMiniVideo && Shown("UI/Menu/MiniVideo"); }
};

template <class P>
P& MakePanel(GameWorld& world, const std::string& name) {
    return world.At("UI").CreateChild(name).AddComponent<P>();
}

}  // namespace

TEST(FeaturePanelPopups, TheRandomMatchAndTheLimitedBoxKeepTheMiniVideoClosedWhileTheyShow) {
    Menu menu;
    ASSERT_TRUE(menu.MiniVideo());
    const size_t listed = UiController::allPopupTypes().size();
    auto& match = MakePanel<RandomMatchPanelController>(menu, "RandomMatch");
    auto& box = MakePanel<PopupLimitBoxController>(menu, "LimitBox");
    ASSERT_EQ(UiController::allPopupTypes().size(), listed + 2);
    for (FeaturePanelBase* panel : {static_cast<FeaturePanelBase*>(&match), static_cast<FeaturePanelBase*>(&box)}) {
        EXPECT_TRUE(panel->IsListedAsPopup());
        const PopupType* marker = panel->GetComponent<PopupType>();
        ASSERT_NE(marker, nullptr);
        EXPECT_FALSE(marker->IsShowing) << "a panel starts hidden";
    }
    EXPECT_TRUE(menu.MiniVideo());

    match.Show();
    EXPECT_TRUE(match.GetComponent<PopupType>()->IsShowing);
    EXPECT_TRUE(UiController::AnyPopupShowing());
    EXPECT_FALSE(menu.MiniVideo());
    match.Hide();
    EXPECT_FALSE(UiController::AnyPopupShowing());
    EXPECT_TRUE(menu.MiniVideo());

    // The box's own hiding (as when play starts) goes through the marker too.
    box.SetVisible(true);
    EXPECT_FALSE(menu.MiniVideo());
    box.JustHide();
    EXPECT_FALSE(box.GetComponent<PopupType>()->IsShowing);
    EXPECT_TRUE(menu.MiniVideo());

    // A destroyed panel's marker reads empty in the list.
    match.Object().Destroy();
    menu.host().StepFrames(1);
    EXPECT_FALSE(UiController::allPopupTypes()[listed]);
}

TEST(FeaturePanelPopups, APanelThatIsNoPopupGetsNoMarker) {
    Menu menu;
    const size_t listed = UiController::allPopupTypes().size();
    auto& bullets = MakePanel<BulletScreenPanelController>(menu, "BulletScreen");
    EXPECT_FALSE(bullets.IsListedAsPopup());
    EXPECT_EQ(bullets.GetComponent<PopupType>(), nullptr);
    EXPECT_EQ(UiController::allPopupTypes().size(), listed);
    bullets.Show();
    EXPECT_TRUE(menu.MiniVideo());
}

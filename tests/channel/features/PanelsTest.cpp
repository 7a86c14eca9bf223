// The channel edition's menu panels: the limited box, the random match, the bullet screen and the Vivo game centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "channel/features/BulletScreenPanelController.h"
#include "channel/features/PopupLimitBoxController.h"
#include "channel/features/RandomMatchPanelController.h"
#include "channel/features/VivoCenterPanelController.h"
#include "platform/device/Screen.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/channel/features/FeatureSupport.h"

namespace {

using featuretest::FeatureTest;
using featuretest::FieldOf;

// Fixture for the limited box. It builds one box with a video button and a preview camera, and the
// shop, runner and store come from the base fixture. The pointers are plain members, so a test
// that builds a second box can point `box` and `video` at that one and keep using the same names.
class LimitBoxTest : public FeatureTest {
protected:
    LimitBoxTest() {
        platform::SceneObject& object = platform::SceneObject::Create("LimitBox");
        // The object stays inactive while its fields are filled in, so the controller wakes with
        // the button and the camera already set.
        object.SetActive(false);
        box = &object.AddComponent<PopupLimitBoxController>();
        // A bare object is enough here: the tests on this box check whether the button is shown
        // and do not press it.
        video = &object.CreateChild("BtnVideo");
        camera = &platform::SceneObject::Create("PreviewCamera").AddComponent<platform::Camera>();
        // Off at the start, so that a camera found enabled after Show was switched on by the box.
        camera->SetEnabled(false);
        // The field name is plain text that the compiler does not check against the controller, so
        // a rename there has to be made here as well.
        FieldOf<PopupLimitBoxController, platform::Ref<platform::SceneObject>>(*box, "_btnVideo") = video;
        FieldOf<PopupLimitBoxController, platform::Ref<platform::Camera>>(*box, "_previewCamera") = camera;
        object.SetActive(true);
    }
    PopupLimitBoxController* box = nullptr;
    platform::SceneObject* video = nullptr;
    platform::Camera* camera = nullptr;
};

// The owned skin is passed over, which leaves skin_a as the one locked skin and makes the pick
// predictable. The suit has three slots in a fixed order. The shop holds nothing for the middle
// one, so the runner is dressed in "skin_a", "" and "tag_a".
TEST_F(LimitBoxTest, TheBoxOffersASuitOfLockedItemsOnTheMenuRunner) {
    shop->Add("skin_a", "Skins");
    shop->Add("skin_owned", "Skins", true);
    shop->Add("tag_a", "Tags");
    // Show has to open the box and dress the runner whether or not an advert is ready. Just the
    // video button follows the advert. The calls are cleared in each round because the list keeps
    // growing.
    for (bool ready : {true, false}) {
        SCOPED_TRACE(ready);
        SetAdvertReady(PopupLimitBoxController::kAdvert, ready);
        game->calls.clear();
        box->Show();
        EXPECT_TRUE(box->IsVisible());
        EXPECT_EQ(game->dressed, (std::array<std::string, 3>{"skin_a", "", "tag_a"}));
        // The comparison covers the order too: the runner is dressed before the texture is set and
        // shown.
        EXPECT_EQ(game->calls,
                  (std::vector<std::string>{"TempEquipPlayer", "SetSkinGiftRenderTexture", "ShowPlayerInTexture"}));
        EXPECT_TRUE(camera->IsEnabled());
        EXPECT_EQ(video->IsActiveSelf(), ready);
    }
    box->JustHide();
    EXPECT_FALSE(box->IsVisible());
    EXPECT_FALSE(camera->IsEnabled());
    // The same JustShow call is tried twice with nothing changed but the daily flag, so the flag
    // alone explains why the box stays closed the first time.
    game->daily = true;
    box->JustShow();
    EXPECT_FALSE(box->IsVisible()) << "not in the daily view";
    game->daily = false;
    box->JustShow();
    EXPECT_TRUE(box->IsVisible());
}

// With no locked item there is no suit to offer, so Show has to return before it touches the
// runner, and the call list stays empty. JustShow must not open an empty box either.
TEST_F(LimitBoxTest, WithNothingLockedTheBoxDoesNotOpen) {
    shop->Add("skin_owned", "Skins", true);
    box->Show();
    EXPECT_FALSE(box->IsVisible());
    EXPECT_TRUE(game->calls.empty());
    box->JustShow();
    EXPECT_FALSE(box->IsVisible());
}

// The race end works through two records. The three slot keys give skinA and tagA, with the "null"
// slot skipped. The list of earlier loans then gives skinA, trailOld and tagA, with "gone"
// skipped. An id found in both records is locked twice, which does no harm, so the expected list
// holds five entries.
TEST_F(LimitBoxTest, TheRaceEndLocksTheLentSuitAndTheItemsLentBeforeOnce) {
    // The lent ids are listed each behind a "_" (so ids of this list hold none themselves).
    for (const char* id : {"skinA", "trailOld", "tagA"}) shop->Add(id, "Skins", true);
    Store().SetString("LimitBoxKey0", "skinA");
    // The text "null" is what the box stores for an empty slot, as the advert test below shows.
    Store().SetString("LimitBoxKey1", "null");
    Store().SetString("LimitBoxKey2", "tagA");
    Store().SetString(PopupLimitBoxController::kTempSkinsKey, "_skinA_trailOld_gone_tagA");
    box->LoseLimitBox();
    EXPECT_EQ(shop->locked, (std::vector<std::string>{"skinA", "tagA", "skinA", "trailOld", "tagA"}))
        << "an id that matches no item is skipped";
    // The slot keys are removed, not blanked, and the list of earlier loans reads back empty. A
    // loan left on record would be locked again at the next race end, even if the player had
    // bought the item by then.
    for (const char* key : {"LimitBoxKey0", "LimitBoxKey1", "LimitBoxKey2"}) EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_EQ(Store().GetString(PopupLimitBoxController::kTempSkinsKey), "");

    // Bought later: the next race end leaves it unlocked.
    shop->UnlockItem("trailOld");
    // Cleared so that the list shows what the second race end does by itself.
    shop->locked.clear();
    box->LoseLimitBox();
    EXPECT_TRUE(shop->locked.empty());
    EXPECT_TRUE(shop->GetItem("trailOld")->unlocked);

    // Without the shop nothing can be locked: the lent suit stays on record for the next race end.
    Store().SetString("LimitBoxKey0", "skin_b");
    shop->Object().Destroy();
    // The frame lets the destruction go through, so the box really finds no shop when the race
    // ends.
    host().StepFrames(1);
    box->LoseLimitBox();
    // Had the key been dropped here, nothing would remember that skin_b was lent, and it would
    // stay unlocked.
    EXPECT_EQ(Store().GetString("LimitBoxKey0"), "skin_b");
}

// The loan lives in the store and not in the controller, so a new box can rebuild its suit from
// the slot keys. Slot 0 resolves to skin_a. Slot 1 holds "null" and slot 2 an id the shop does not
// know, and both come back as empty pointers. The box still counts as in use, because one slot was
// resolved.
TEST_F(LimitBoxTest, ALoanSurvivesARestartUntilTheRaceEnd) {
    shop->Add("skin_a", "Skins", true);
    shop->Add("tag_a", "Tags", true);
    Store().SetString("LimitBoxKey0", "skin_a");
    Store().SetString("LimitBoxKey1", "null");
    Store().SetString("LimitBoxKey2", "tag_gone");
    Store().SetString(PopupLimitBoxController::kTempSkinsKey, "_skin_a");
    // The app starts again: a new box finds the loan once the shop is there.
    platform::SceneObject& object = platform::SceneObject::Create("LimitBoxAfterRestart");
    auto& restarted = object.AddComponent<PopupLimitBoxController>();
    // The new box looks up the loan on a later frame, not while the component is being added.
    host().StepFrames(1);
    EXPECT_TRUE(restarted.IsUsing());
    EXPECT_EQ(restarted.CurShopItems()[0]->id, "skin_a");
    EXPECT_FALSE(restarted.CurShopItems()[1]) << "an empty slot";
    EXPECT_FALSE(restarted.CurShopItems()[2]) << "an id that matches no item";

    restarted.LoseLimitBox();
    EXPECT_FALSE(restarted.IsUsing());
    EXPECT_FALSE(shop->GetItem("skin_a")->unlocked);
    // tag_a is unlocked but appears in no record. The race end must go by the recorded ids and
    // leave it alone.
    EXPECT_TRUE(shop->GetItem("tag_a")->unlocked) << "never lent";
    // The key of the unknown id is removed along with the others, so it cannot linger as a loan
    // that no race end could settle.
    for (const char* key : {"LimitBoxKey0", "LimitBoxKey1", "LimitBoxKey2"}) EXPECT_FALSE(Store().HasKey(key)) << key;
}

// This box gets no button through its fields: it has to find Content/ButtonPart/BtnVideo and BtnNo
// by itself, so the children must exist before the object is activated. The camera is still set by
// hand. The test then follows one whole loan: offer, advert, unlock, race end and a new offer.
TEST_F(LimitBoxTest, TheAdvertLendsTheSuitOnceForOneRaceAndTheNoButtonCloses) {
    // A box whose parts are found by their paths as it is made.
    platform::SceneObject& object = platform::SceneObject::Create("LimitBoxByPaths");
    object.SetActive(false);
    platform::SceneObject& buttons = object.CreateChild("Content").CreateChild("ButtonPart");
    // From here on the fixture's `video` and `box` stand for this second box. The first one stays
    // in the scene but is not used.
    video = &buttons.CreateChild("BtnVideo");
    video->AddComponent<platform::Button>();
    platform::SceneObject& no = buttons.CreateChild("BtnNo");
    no.AddComponent<platform::Button>();
    box = &object.AddComponent<PopupLimitBoxController>();
    FieldOf<PopupLimitBoxController, platform::Ref<platform::Camera>>(*box, "_previewCamera") = camera;
    object.SetActive(true);
    // An ASSERT, because the texture is dereferenced two lines below.
    ASSERT_TRUE(box->PreviewTexture());
    EXPECT_EQ(camera->TargetTexture(), box->PreviewTexture());
    EXPECT_EQ(box->PreviewTexture()->Width(), 512);

    shop->Add("skin_a", "Skins");
    box->Show();
    ASSERT_TRUE(box->IsVisible());
    platform::EventSystem::Click(*video);
    // The second press comes while the first advert is still running and must not open another.
    platform::EventSystem::Click(*video);
    EXPECT_EQ(CallCount("openAd"), 1u);
    // Long enough for the advert to finish and report back, which is what triggers the loan.
    host().StepSeconds(1.2);
    EXPECT_TRUE(box->IsUsing());
    EXPECT_TRUE(shop->GetItem("skin_a")->unlocked);
    EXPECT_EQ(Store().GetString("LimitBoxKey0"), "skin_a");
    // The shop holds a single skin, so the middle slot is empty and is written as "null".
    EXPECT_EQ(Store().GetString("LimitBoxKey1"), "null");
    EXPECT_EQ(Store().GetString(PopupLimitBoxController::kTempSkinsKey), "_skin_a");
    // The last call puts the runner back into its idle pose once the suit has been lent.
    EXPECT_EQ(game->calls.back(), "PlayerIdle");

    box->LoseLimitBox();
    EXPECT_FALSE(box->IsUsing());
    EXPECT_FALSE(shop->GetItem("skin_a")->unlocked);

    // The race end locked skin_a again, so there is something to offer and the box can open a
    // second time. Closing it with the button has to switch the camera off as well.
    box->Show();
    platform::EventSystem::Click(no);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_FALSE(camera->IsEnabled());
}

// Fixture for the random match panel. The child objects carry the names of the controller's
// fields, so one string both creates a part and finds it again through Part. The panel is added
// while the object is inactive and wakes once its fields are filled.
class RandomMatchTest : public FeatureTest {
protected:
    RandomMatchTest() {
        platform::SceneObject& object = platform::SceneObject::Create("RandomMatch");
        object.SetActive(false);
        panel = &object.AddComponent<RandomMatchPanelController>();
        for (const char* name : {"_btnFreeChange", "_btnVideoChange", "_btnStart"}) {
            auto& button = object.CreateChild(name).AddComponent<platform::Button>();
            FieldOf<RandomMatchPanelController, platform::Ref<platform::Button>>(*panel, name) = &button;
        }
        for (const char* name : {"_objEagle", "_objChick", "_objTips"}) {
            FieldOf<RandomMatchPanelController, platform::Ref<platform::SceneObject>>(*panel, name) =
                &object.CreateChild(name);
        }
        tipText = &object.CreateChild("TipText").AddComponent<platform::Text>();
        FieldOf<RandomMatchPanelController, platform::Ref<platform::Text>>(*panel, "_txtCountDown") = tipText;
        object.SetActive(true);
    }
    // The prefix decides how the field is read, since the type must match the controller's.
    // "_btnStart" is read as a button reference and gives the object the button sits on, while
    // "_objTips" is read as an object reference directly. The countdown text is neither, so the
    // fixture keeps it in tipText.
    platform::SceneObject& Part(const std::string& name) {
        if (name.starts_with("_btn")) {
            return FieldOf<RandomMatchPanelController, platform::Ref<platform::Button>>(*panel, name)->Object();
        }
        return *FieldOf<RandomMatchPanelController, platform::Ref<platform::SceneObject>>(*panel, name);
    }
    // The result tells whether the press reached an active button. It is false for a hidden one,
    // which the start button test relies on.
    bool Click(const char* name) { return platform::EventSystem::Click(Part(name)); }

    RandomMatchPanelController* panel = nullptr;
    platform::Text* tipText = nullptr;
};

// A fresh store makes this the first visit, where the role is fixed and not drawn. The tip runs
// for five seconds from opening, and swapping the role does not start it again: 1.0 second before
// the swap and 4.1 after it make 5.1, so the tip has gone.
TEST_F(RandomMatchTest, TheFirstVisitOffersTheEagleWithATipAndAFreeSwap) {
    panel->Show();
    EXPECT_TRUE(panel->OffersEagle());
    EXPECT_TRUE(Part("_objEagle").IsActiveSelf());
    EXPECT_FALSE(Part("_objChick").IsActiveSelf());
    EXPECT_TRUE(Part("_btnFreeChange").IsActiveSelf());
    EXPECT_FALSE(Part("_btnVideoChange").IsActiveSelf());
    host().StepSeconds(1.0);
    EXPECT_EQ(tipText->GetText(), "点击任意位置关闭 4s");
    EXPECT_TRUE(Part("_objTips").IsActiveSelf());
    Click("_btnFreeChange");
    EXPECT_FALSE(panel->OffersEagle());
    EXPECT_TRUE(Part("_objChick").IsActiveSelf());
    host().StepSeconds(4.1);
    EXPECT_FALSE(Part("_objTips").IsActiveSelf()) << "the tip goes after five seconds";

    panel->Hide();
    panel->Show();
    EXPECT_FALSE(Part("_btnFreeChange").IsActiveSelf()) << "the free swap is for the first visit";
    EXPECT_TRUE(Part("_btnVideoChange").IsActiveSelf());
    // The role is drawn at random from the second visit on, so the test checks that picture and
    // state agree and does not expect a certain role.
    EXPECT_EQ(Part("_objEagle").IsActiveSelf(), panel->OffersEagle());
}

// The shown key marks the first visit as done, so each Show draws again, even without a Hide in
// between. Draws 1 to 19 out of 100 give the eagle, which is 19 percent, or about 190 in 1000
// visits. The tolerance of 40 is a little over three standard deviations (about 12.4 each),
// because the draws are not seeded here.
TEST_F(RandomMatchTest, TheEagleIsOfferedOneTimeInFiveAfterTheFirstVisit) {
    Store().SetInt(RandomMatchPanelController::kShownKey, 1);
    int eagles = 0;
    for (int visit = 0; visit < 1000; ++visit) {
        panel->Show();
        eagles += panel->OffersEagle();
    }
    EXPECT_NEAR(eagles, 190, 40) << "a draw in [1, 100] below 20";
}

TEST_F(RandomMatchTest, StartLeavesTheDailyViewAndLaunchesTheOfferedRoleOnce) {
    Store().SetInt(RandomMatchPanelController::kShownKey, 1);
    game->daily = true;
    panel->Show();
    // The role is random, so it is read before the press, and the expected calls are built from
    // it.
    const bool eagle = panel->OffersEagle();
    // On later visits the start button is hidden at first, so the delay has to pass before it can
    // be pressed.
    game->RunDelayed(RandomMatchPanelController::kStartDelaySeconds);
    Click("_btnStart");
    EXPECT_EQ(game->calls, (std::vector<std::string>{"LeaveDailyView", eagle ? "Eagle" : "Chick", "LaunchGame"}));
    EXPECT_FALSE(panel->IsVisible());

    game->calls.clear();
    panel->Show();
    Click("_btnStart");
    EXPECT_TRUE(game->calls.empty()) << "a launch is under way: the track is not rebuilt under it";
}

// Two presses during one advert give one openAd call and one draw. The draw made by Show does not
// enter the chick count: a chick on opening followed by a chick from the advert still gives 1, not
// 2.
TEST_F(RandomMatchTest, TheAdvertDrawIgnoresPressesWhileItsAdvertPlaysAndDrawsOnce) {
    Store().SetInt(RandomMatchPanelController::kShownKey, 1);
    panel->Show();
    Click("_btnVideoChange");
    Click("_btnVideoChange");
    EXPECT_EQ(CallCount("openAd"), 1u);
    host().StepSeconds(1.2);
    // One draw: the eagle starts the chick count again, a chick adds one.
    EXPECT_EQ(panel->EagleModeCount(), panel->OffersEagle() ? 0 : 1);
    EXPECT_EQ(Part("_objEagle").IsActiveSelf(), panel->OffersEagle());

    // The advert is offered as ready but set up to fail, so the press goes through and the draw
    // must still not happen.
    SetAdvertReady(RandomMatchPanelController::kAdvert, true, 1);
    const bool before = panel->OffersEagle();
    Click("_btnVideoChange");
    host().StepSeconds(1.2);
    EXPECT_EQ(panel->OffersEagle(), before) << "a failed advert changes nothing";
}

TEST_F(RandomMatchTest, AdvertDrawsNeverGiveMoreThanFourChicksInARow) {
    Store().SetInt(RandomMatchPanelController::kShownKey, 1);
    // A fixed seed makes the 300 draws repeat from run to run, so the exact longest run below can
    // be relied on.
    platform::Random::Seed(20260701);
    SetAdvertReady(RandomMatchPanelController::kAdvert, true);
    // With no delay the advert reports back within the two frames stepped after each press.
    layer.Profile().placements.at(RandomMatchPanelController::kAdvert).delay = 0;
    panel->Show();
    int chicks = 0, longest = 0, eagles = 0;
    for (int draw = 0; draw < 300; ++draw) {
        Click("_btnVideoChange");
        host().StepFrames(2);
        // The test keeps its own tally from the role on offer and does not read the panel's count,
        // so an error in that count cannot hide itself.
        chicks = panel->OffersEagle() ? 0 : chicks + 1;
        eagles += panel->OffersEagle();
        longest = std::max(longest, chicks);
    }
    EXPECT_EQ(CallCount("openAd"), 300u);
    // Equality checks both sides of the limit: the run of four is reached, and a fifth chick does
    // not occur.
    EXPECT_EQ(longest, 4) << "four chicks in a row happen, a fifth never";
    // With at most four chicks in a row, any five draws hold at least one eagle, so the limit
    // alone guarantees 300 / 5 = 60. More than 60 means that some eagles came by chance before the
    // limit forced them.
    EXPECT_GT(eagles, 60) << "above the plain one in five";
}

TEST_F(RandomMatchTest, LaterVisitsShowTheStartButtonTwoSecondsAfterOpening) {
    panel->Show();
    EXPECT_TRUE(Part("_btnStart").IsActiveSelf()) << "the first visit keeps the start button";
    panel->Hide();
    panel->Show();
    EXPECT_FALSE(Part("_btnStart").IsActiveSelf());
    EXPECT_FALSE(Click("_btnStart"));
    game->RunDelayed(1.9f);
    EXPECT_FALSE(Part("_btnStart").IsActiveSelf());
    game->RunDelayed(0.2f);
    EXPECT_TRUE(Part("_btnStart").IsActiveSelf());
    EXPECT_TRUE(Click("_btnStart"));
    EXPECT_EQ(game->calls.back(), "LaunchGame");
}

// The cases sit on the rounding edges. Rounding half to even would turn 4.5 into 4 and 0.5 into 0,
// so those two tell the rules apart, while 3.5 gives 4 either way. 4.49 shows that nothing is
// simply rounded up.
TEST_F(RandomMatchTest, TheTipCountsWholeSecondsRoundedHalfAwayFromZeroAndItsButtonClosesIt) {
    const std::pair<float, const char*> cases[] = {
        {5.0f, "点击任意位置关闭 5s"}, {4.5f, "点击任意位置关闭 5s"}, {4.49f, "点击任意位置关闭 4s"},
        {3.5f, "点击任意位置关闭 4s"}, {0.5f, "点击任意位置关闭 1s"}, {0.2f, "点击任意位置关闭 0s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(RandomMatchPanelController::TipText(seconds), text) << seconds;

    // The fixture's panel is already awake and did not find this button, which is why a second
    // panel is needed.
    Part("_objTips").AddComponent<platform::Button>();
    // The tip's button is found as the panel is made: a second panel over the same parts.
    platform::SceneObject& object = panel->Object();
    // Deactivated so that the second panel does not wake before its fields are copied over from
    // the first.
    object.SetActive(false);
    // The countdown text is not handed over, so the test reads TipCountDown from the panel
    // instead.
    auto& second = object.AddComponent<RandomMatchPanelController>();
    for (const char* name : {"_btnFreeChange", "_btnVideoChange", "_btnStart"}) {
        FieldOf<RandomMatchPanelController, platform::Ref<platform::Button>>(second, name) =
            FieldOf<RandomMatchPanelController, platform::Ref<platform::Button>>(*panel, name);
    }
    for (const char* name : {"_objEagle", "_objChick", "_objTips"}) {
        FieldOf<RandomMatchPanelController, platform::Ref<platform::SceneObject>>(second, name) =
            FieldOf<RandomMatchPanelController, platform::Ref<platform::SceneObject>>(*panel, name);
    }
    object.SetActive(true);
    second.Show();
    // The store has seen no visit yet, so the tip must be running here. Without this check the
    // zero below would prove nothing.
    ASSERT_GT(second.TipCountDown(), 0);
    EXPECT_TRUE(Click("_objTips"));
    EXPECT_EQ(second.TipCountDown(), 0);
    EXPECT_FALSE(Part("_objTips").IsActiveSelf());
}

// The vessa flag is what lets the panel open: the same Show is refused while it is off. The second
// Show in a row must not start anything that a single Hide leaves running, which is why both
// scrolling and the loop are checked after it.
TEST_F(FeatureTest, TheBulletScreenScrollsOnlyInThePrizeEditionAndNeverTakesATouch) {
    platform::SceneObject& object = platform::SceneObject::Create("Bullets");
    platform::SceneObject& line = object.CreateChild("Line");
    object.SetActive(false);
    auto& bullets = object.AddComponent<BulletScreenPanelController>();
    FieldOf<BulletScreenPanelController, std::vector<platform::Ref<platform::SceneObject>>>(
        bullets, "_listTitleItems") = {&line};
    object.SetActive(true);
    EXPECT_EQ(BulletScreenPanelController::Instance(), &bullets);

    game->vessa = false;
    bullets.Show();
    EXPECT_FALSE(bullets.IsVisible());
    game->vessa = true;
    bullets.Show();
    bullets.Show();
    EXPECT_TRUE(bullets.IsVisible());
    EXPECT_TRUE(bullets.IsScrolling());
    EXPECT_TRUE(bullets.IsLoopRunning());
    // The test adds no canvas group itself, so the panel has to bring its own. With raycasts
    // unblocked, touches pass through the moving lines to the menu below.
    EXPECT_FALSE(object.GetComponent<platform::CanvasGroup>()->BlocksRaycasts());
    bullets.Hide();
    // The loop is checked a frame after Hide, so it has had its chance to end.
    host().StepFrames(1);
    EXPECT_FALSE(bullets.IsScrolling());
    EXPECT_FALSE(bullets.IsLoopRunning());
    EXPECT_FALSE(line.IsActiveSelf());
}

// AutoShow and Show keep different rules. AutoShow is limited to once a day by a stored flag, and
// it waits until the shop holds the gift item. Show ignores the daily flag but still refuses when
// the gift is unlocked or the channel is another one. The stored date is the day before the
// device's, so waking the panel clears the flag first.
TEST_F(FeatureTest, TheGameCentrePanelOpensByItselfOnceADayOnTheVivoChannel) {
    game->vivo = true;
    Store().SetString(VivoCenterPanelController::kDateKey, "2026-06-30");
    Store().SetInt(VivoCenterPanelController::kTipShownKey, 1);
    auto& panel = platform::SceneObject::Create("Vivo").AddComponent<VivoCenterPanelController>();
    EXPECT_EQ(Store().GetInt(VivoCenterPanelController::kTipShownKey), 0) << "a new day";
    EXPECT_FALSE(panel.IsStartFromVivoCenter());

    panel.AutoShow();
    host().StepFrames(1);
    EXPECT_FALSE(panel.IsVisible()) << "it waits for the gift item";
    shop->Add(VivoCenterPanelController::RewardItemId, "Skins");
    // The waiting request is still alive, so the item is noticed on the next frame without another
    // AutoShow.
    host().StepFrames(1);
    EXPECT_TRUE(panel.IsVisible());

    panel.Hide();
    panel.AutoShow();
    host().StepFrames(1);
    EXPECT_FALSE(panel.IsVisible()) << "once a day";

    // The gift is the one item added in this test, so the last entry is the gift.
    shop->items.back().unlocked = true;
    EXPECT_TRUE(panel.IsGiftUnlock());
    panel.Show();
    host().StepFrames(1);
    EXPECT_FALSE(panel.IsVisible()) << "never once the gift is unlocked";
    game->vivo = false;
    // Locked again, so that the channel is the one reason left for the panel to stay closed.
    shop->items.back().unlocked = false;
    panel.Show();
    host().StepFrames(1);
    EXPECT_FALSE(panel.IsVisible()) << "only on the vivo channel";
}

// No list is handed over here: the panel has to collect its lines from its children as it wakes,
// and it hides them.
TEST_F(FeatureTest, TheBulletScreenBringsInAHiddenLineAtATimeAndTakesItBackOnceItLeaves) {
    platform::SceneObject& object = platform::SceneObject::Create("Bullets");
    object.SetActive(false);
    std::vector<platform::SceneObject*> lines;
    for (int i = 0; i < 3; ++i) {
        platform::SceneObject& line = object.CreateChild("Line" + std::to_string(i));
        line.AddComponent<platform::RectTransform>().SetSizeDelta({400, 60});
        line.CreateChild("Image").CreateChild("Text").AddComponent<platform::Text>();
        lines.push_back(&line);
    }
    auto& bullets = object.AddComponent<BulletScreenPanelController>();
    object.SetActive(true);
    // The start position is half a line (400 / 2 = 200) plus half the screen plus a margin of 100,
    // so a waiting line is fully outside the right edge. On a screen 1080 wide that gives 200 +
    // 540 + 100 = 840.
    EXPECT_FLOAT_EQ(bullets.RightItemPos(), 200 + platform::Screen::Width() / 2.0f + 100);
    for (auto* line : lines) EXPECT_FALSE(line->IsActiveSelf());

    bullets.Show();
    // One call more than there are lines: with no hidden line left to bring in, the extra call
    // must do nothing.
    for (int i = 0; i < 4; ++i) bullets.ShowTitle();
    for (auto* line : lines) EXPECT_TRUE(line->IsActiveSelf()) << "three lines, three at most";
    const std::string text = lines[0]->FindChild("Image/Text")->GetComponent<platform::Text>()->GetText();
    // The start and the end of the text are compared, and the part between them is left open.
    EXPECT_TRUE(text.starts_with("恭喜用户(aaa7777)：<color=red>获得")) << text;
    EXPECT_TRUE(text.ends_with("卡)</color>")) << text;

    // At 150 to 300 units a second every line has left within the screen's width and a few seconds.
    auto* rect = lines[0]->GetComponent<platform::RectTransform>();
    // Placed by hand so that both the start and the row are known. The row, 12, is checked again
    // at the end.
    rect->SetAnchoredPosition({bullets.RightItemPos(), 12});
    const float start = rect->AnchoredPosition().x;
    host().StepFrames(2);
    EXPECT_LT(rect->AnchoredPosition().x, start) << "lines move left";
    bool left = false;
    for (int frame = 0; frame < 60 * 60 && !left; ++frame) {
        host().StepFrames(1);
        // A line that has left is hidden, but the running loop may bring it in again before the
        // test looks. A position back at the right edge therefore counts too. Two frames have
        // already moved the line away from there, so this does not hold from the beginning.
        left = !lines[0]->IsActiveSelf() || rect->AnchoredPosition().x > start - 1;
    }
    ASSERT_TRUE(left);
    EXPECT_EQ(rect->AnchoredPosition().y, 12) << "it goes back to the right on its own row";
}

// Fixture for the game centre panel with its full set of parts. The channel flag is set before a
// test makes its panel.
class VivoCenterTest : public FeatureTest {
protected:
    VivoCenterTest() { game->vivo = true; }
    // The panel reads the launch answer, the stored date and its parts as it wakes. Tests
    // therefore prepare the store and the channel's answers before calling this, and the children
    // are created before the object is activated.
    VivoCenterPanelController& Make() {
        platform::SceneObject& object = platform::SceneObject::Create("VivoCenter");
        object.SetActive(false);
        platform::SceneObject& tips = object.CreateChild("Content").CreateChild("TipsBg");
        tips.CreateChild("TipsOpen");
        tips.CreateChild("TipsReward");
        object.FindChild("Content")->CreateChild("RawImage").AddComponent<platform::RawImage>();
        for (const char* name : {"BtnOpenCenter", "BtnReward", "BackButton"}) {
            object.CreateChild(name).AddComponent<platform::Button>();
        }
        auto& panel = object.AddComponent<VivoCenterPanelController>();
        object.SetActive(true);
        return panel;
    }
    static bool Shown(VivoCenterPanelController& panel, const char* path) {
        // The extra argument makes the search find hidden parts too. Without it a part that is
        // rightly hidden could not be looked up.
        return panel.Object().FindChild(path, true)->IsActiveSelf();
    }
};

// The channel's answer "1" puts the panel into its reward state as it wakes, so the reward half is
// shown and the open half hidden. Pressing the button unlocks the gift, hides the menu's centre
// button, dresses the runner and closes the panel.
TEST_F(VivoCenterTest, LaunchedFromTheCentreTheRewardButtonUnlocksAndEquipsTheGiftOnce) {
    layer.Profile().answers.insert_or_assign("IsOpenFromVivoCenter", platform::JavaValue(std::string("1")));
    shop->Add(VivoCenterPanelController::RewardItemId, "Skins");
    VivoCenterPanelController& panel = Make();
    EXPECT_TRUE(panel.IsStartFromVivoCenter());
    EXPECT_TRUE(Shown(panel, "Content/TipsBg/TipsReward"));
    EXPECT_TRUE(Shown(panel, "BtnReward"));
    EXPECT_FALSE(Shown(panel, "Content/TipsBg/TipsOpen"));
    EXPECT_FALSE(Shown(panel, "BtnOpenCenter"));
    panel.AutoShow();
    host().StepFrames(1);
    ASSERT_TRUE(panel.IsVisible());
    EXPECT_TRUE(platform::EventSystem::Click(*panel.Object().FindChild("BtnReward")));
    EXPECT_TRUE(panel.IsGiftUnlock());
    EXPECT_EQ(game->calls, (std::vector<std::string>{"HideVivoCenterButton", "EquipPlayer"}));
    EXPECT_FALSE(panel.IsVisible());
    // Clearing the daily flag leaves the unlocked gift as the one reason for AutoShow to stay
    // closed.
    Store().SetInt(VivoCenterPanelController::kRewardShownKey, 0);
    panel.AutoShow();
    host().StepFrames(1);
    EXPECT_FALSE(panel.IsVisible()) << "never again once the gift is unlocked";
}

TEST_F(VivoCenterTest, TheOpenButtonAsksTheCentreAndAShowWaitingForTheGiftGivesUpWhenHidden) {
    VivoCenterPanelController& panel = Make();
    // Without the gift item in the shop, Show does not open the panel but logs a message and waits
    // for the item.
    panel.Show();
    EXPECT_TRUE(panel.IsWaitingToShow());
    EXPECT_TRUE(log.Contains("@@@@@@@RewardShopItem is null"));
    panel.Hide();
    EXPECT_FALSE(panel.IsWaitingToShow());
    shop->Add(VivoCenterPanelController::RewardItemId, "Skins");
    // The item is there now, so a request that had survived Hide would open the panel within these
    // frames.
    host().StepFrames(2);
    EXPECT_FALSE(panel.IsVisible()) << "a closed panel does not open by itself later";

    panel.Show();
    host().StepFrames(1);
    ASSERT_TRUE(panel.IsVisible());
    const platform::RawImage* preview =
        panel.Object().FindChild("Content/RawImage")->GetComponent<platform::RawImage>();
    // The list must hold the panel's own preview and nothing else, so a second registration for
    // the same gift would show up here.
    EXPECT_EQ(shop->rendering[VivoCenterPanelController::RewardItemId],
              (std::vector<const platform::RawImage*>{preview}))
        << "the gift is drawn into the panel's preview";
    EXPECT_FALSE(shop->posed[VivoCenterPanelController::RewardItemId]);
    host().StepSeconds(0.2);
    // The pose follows a moment after opening and not in the same frame, hence the check before
    // the wait and the one after it.
    EXPECT_TRUE(shop->posed[VivoCenterPanelController::RewardItemId]) << "its figure in the preview pose shortly after";
    platform::EventSystem::Click(*panel.Object().FindChild("BtnOpenCenter"));
    EXPECT_EQ(CallCount("OpenVivoGameCenter"), 1u);
    EXPECT_TRUE(panel.IsVisible()) << "the panel stays open";
    platform::EventSystem::Click(*panel.Object().FindChild("BackButton"));
    EXPECT_FALSE(panel.IsVisible());
    // Closing has to undo both effects on the shop, the drawing into the preview and the pose, or
    // the shop would keep working for a closed panel.
    EXPECT_TRUE(shop->rendering[VivoCenterPanelController::RewardItemId].empty()) << "and no longer once it closes";
    EXPECT_FALSE(shop->posed[VivoCenterPanelController::RewardItemId]);
}

// The panel wakes in its ordinary state and is switched while it exists. The message from the
// Android side carries the package the game was opened from. Nobody calls Show or AutoShow here:
// the panel changes over to the reward, opens by itself and records that it was shown today.
TEST_F(VivoCenterTest, TheAndroidSideBringingTheGameFromTheCentreSwitchesToTheRewardAndOpens) {
    game->stage = 3;
    shop->Add(VivoCenterPanelController::RewardItemId, "Skins");
    VivoCenterPanelController& panel = Make();
    EXPECT_FALSE(panel.IsStartFromVivoCenter());
    layer.Send("SDKManager", "FromPackageCallBack", "com.vivo.game");
    host().StepFrames(2);
    EXPECT_TRUE(panel.IsStartFromVivoCenter());
    EXPECT_TRUE(Shown(panel, "BtnReward"));
    EXPECT_FALSE(Shown(panel, "BtnOpenCenter"));
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_EQ(Store().GetInt(VivoCenterPanelController::kRewardShownKey), 1);
}

// The device date is 2026-07-01. "2026-7-1" is read as the same day and stays as it was written,
// while "7/1/2026" names that day in a form that is not accepted and starts a new one. A later
// date resets the flags just as an earlier one does, so the rule is "another day", not "an older
// day". A reset writes the date with two-digit month and day.
TEST_F(VivoCenterTest, TheDayFlagsStartAgainOnAnotherDayAndTheDayIsWrittenInFull) {
    struct Case {
        const char* stored;
        bool reset;
    } cases[] = {{"2026-07-01", false}, {"2026-7-1", false}, {"2026-06-30", true},
                 {"2026-07-02", true},  {"7/1/2026", true},  {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Store().SetString(VivoCenterPanelController::kDateKey, c.stored);
        Store().SetInt(VivoCenterPanelController::kTipShownKey, 1);
        Store().SetInt(VivoCenterPanelController::kRewardShownKey, 1);
        VivoCenterPanelController& panel = Make();
        EXPECT_EQ(Store().GetInt(VivoCenterPanelController::kTipShownKey), c.reset ? 0 : 1);
        EXPECT_EQ(Store().GetInt(VivoCenterPanelController::kRewardShownKey), c.reset ? 0 : 1);
        EXPECT_EQ(Store().GetString(VivoCenterPanelController::kDateKey), c.reset ? "2026-07-01" : c.stored);
        // The old panel has to be gone before the next case wakes a new one on the same keys.
        panel.Object().Destroy();
        host().StepFrames(1);
    }
}

}  // namespace

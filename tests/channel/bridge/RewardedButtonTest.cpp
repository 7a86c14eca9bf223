// Buttons behind a rewarded advert: the daily chance's visibility, one reward per advert however often it is
// pressed, the toast when there is none, and a button destroyed while its advert plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "channel/bridge/ui/RewardedDailyChanceButtonLock.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "tests/channel/bridge/ChannelFixture.h"

namespace {

using bridgetest::ChannelTest;
using Orvane::Tools::UI::RewardedAds;
using Orvane::Tools::UI::RewardedButtonLock;
using Orvane::Tools::UI::RewardedDailyChanceButtonLock;
using platform::AdvertPlacement;
using platform::SceneObject;

// A button that grants one key per watched advert.
class KeyButton : public RewardedButtonLock {
public:
    // Points at the fixture's counter. It must be set before the first press, because the reward
    // increments through it without a null check; KeyButtonOn does this.
    int* keys = nullptr;

protected:
    void OnButtonClick() override {
        // The reward captures this, so it must not run once the button is destroyed. The button is
        // passed to OpenFor as well, and the last test of this group checks that the reward is
        // then withheld.
        RewardedAds::OpenFor(*this, "gift_mfzs", [this] { ++*keys; });
    }
};

class RewardedButtonTest : public ChannelTest {
protected:
    SceneObject& ButtonObject(const std::string& name) {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<platform::Button>();
        return object;
    }
    KeyButton& KeyButtonOn(SceneObject& object) {
        KeyButton& button = object.AddComponent<KeyButton>();
        button.keys = &keys;
        return button;
    }
    // Kept in the fixture rather than in the button so that it can still be read after the button
    // is destroyed. Each test gets a new fixture and so starts from 0.
    int keys = 0;
};

TEST_F(RewardedButtonTest, TheDailyChanceShowsOnlyWhileItsAdvertIsReady) {
    for (bool ready : {false, true}) {
        // The placement is set before the component is added, because the component has settled
        // the visibility by the time AddComponent returns: no frame is stepped before the checks.
        layer.Profile().placements.insert_or_assign("fast_mfzs", AdvertPlacement{ready, 0, 1, true});
        SceneObject& object = ButtonObject(ready ? "Ready" : "NotReady");
        // With no group beforehand, the one found after AddComponent can only have been added by
        // the component.
        ASSERT_EQ(object.GetComponent<platform::CanvasGroup>(), nullptr);
        object.AddComponent<RewardedDailyChanceButtonLock>();
        platform::CanvasGroup* group = object.GetComponent<platform::CanvasGroup>();
        ASSERT_NE(group, nullptr) << "added when missing";
        EXPECT_FLOAT_EQ(group->Alpha(), ready ? 1.0f : 0.0f);
        // Hidden, it takes no taps at all.
        EXPECT_EQ(group->Interactable(), ready);
        EXPECT_EQ(group->BlocksRaycasts(), ready);
        EXPECT_EQ(platform::EventSystem::Click(object), ready);
    }
    EXPECT_EQ(LastArgs("isAdReady"), "\"fast_mfzs\"");
}

TEST_F(RewardedButtonTest, TheDailyChanceIsEvaluatedAgainWhenEnabled) {
    layer.Profile().placements.insert_or_assign("fast_mfzs", AdvertPlacement{false, 0, 1, true});
    SceneObject& object = ButtonObject("Later");
    auto& lock = object.AddComponent<RewardedDailyChanceButtonLock>();
    ASSERT_FALSE(platform::EventSystem::Click(object));

    layer.Profile().placements.insert_or_assign("fast_mfzs", AdvertPlacement{true, 0, 1, true});
    // Changing the profile does not by itself reach the button; going from disabled to enabled
    // makes the component ask again. Switching off first is what turns the next line into a real
    // change.
    lock.SetEnabled(false);
    lock.SetEnabled(true);
    EXPECT_FLOAT_EQ(object.GetComponent<platform::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_TRUE(platform::EventSystem::Click(object));
}

TEST_F(RewardedButtonTest, PressesWhileItsAdvertPlaysAreIgnoredSoOneAdvertPaysOnce) {
    SceneObject& object = ButtonObject("Keys");
    KeyButton& button = KeyButtonOn(object);
    // All three clicks are accepted by the button, hence true each time, yet only the first opens
    // an advert. The other two are dropped because one is already pending, which leaves openAd at
    // 1 and later a single key.
    for (int tap = 0; tap < 3; ++tap) EXPECT_TRUE(platform::EventSystem::Click(object));
    EXPECT_TRUE(button.IsAdPending());
    EXPECT_EQ(CallCount("openAd"), 1u);
    host().StepSeconds(1.1);
    EXPECT_EQ(keys, 1);
    EXPECT_FALSE(button.IsAdPending());

    // The recorded calls are not cleared between the rounds, so both totals add up: one advert and
    // one key from the first, one of each from this press.
    platform::EventSystem::Click(object);
    host().StepSeconds(1.1);
    EXPECT_EQ(keys, 2) << "a new advert after the first ended";
    EXPECT_EQ(CallCount("openAd"), 2u);
}

TEST_F(RewardedButtonTest, NoRewardShowsTheToastAndFreesTheButton) {
    SceneObject& object = ButtonObject("Keys");
    KeyButton& button = KeyButtonOn(object);
    layer.Profile().placements.insert_or_assign("gift_mfzs", AdvertPlacement{false, 0, 1, true});
    platform::EventSystem::Click(object);
    // With the advert not ready the toast is shown during the click itself, before any time is
    // stepped, and the button is free again at once.
    EXPECT_EQ(LastArgs("showToast"), "\"广告尚未准备好\"");
    EXPECT_FALSE(button.IsAdPending());

    // Now the advert is ready and does open, but it ends without a reward. Clearing the calls
    // keeps the first toast out of the count below.
    layer.Profile().placements.insert_or_assign("gift_mfzs", AdvertPlacement{true, 1, 0.5, true});
    layer.ClearCalls();
    platform::EventSystem::Click(object);
    host().StepSeconds(0.6);
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(CallCount("showToast"), 1u) << "a failed advert grants nothing either";
    EXPECT_FALSE(button.IsAdPending());

    std::vector<std::string> shown;
    // The presenter belongs to the class, not to one button, and holds a reference to the local
    // vector. It has to be reset to null before the vector goes out of scope, or a later toast
    // would write to a dead object.
    RewardedAds::SetToastPresenter([&shown](const std::string& text) { shown.push_back(text); });
    platform::EventSystem::Click(object);
    host().StepSeconds(0.6);
    RewardedAds::SetToastPresenter(nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"广告尚未准备好"});
}

TEST_F(RewardedButtonTest, AButtonDestroyedWhileItsAdvertPlaysGrantsNothingAndNothingBreaks) {
    SceneObject& object = ButtonObject("Keys");
    KeyButtonOn(object);
    platform::EventSystem::Click(object);
    // Destroyed between the opening of the advert and its end, which falls within the stepped 1.1
    // seconds. The late answer must be recognised as having no button left, and logged below error
    // level.
    object.Destroy();
    host().StepSeconds(1.1);
    EXPECT_EQ(keys, 0);
    EXPECT_TRUE(Logged("advert gift_mfzs ended after its button was destroyed; nothing granted"));
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 0u);
}

}  // namespace

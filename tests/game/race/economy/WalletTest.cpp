/*
 * Exercises the coin wallet together with the toast, the balance counters and the daily-try button
 * in a small scene built for the tests. The fixture writes the toast template to a temporary
 * folder, shares a content library over it, and creates the toast and the wallet from StartScene.
 * Tests move the balance through the wallet, then compare the balance it reports with the value
 * held in the data cache. RestartRun replaces the scene, which separates what was stored from what
 * was just in memory. The shared library is global state, so the fixture sets it up before the
 * scene and clears it on destruction.
 */
#include "game/race/economy/CoinsController.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/data/DataCache.h"
#include "game/race/common/TipsManager.h"
#include "game/race/economy/CoinButtonQuickFix.h"
#include "game/race/economy/CurrencyCounterBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/content/ContentLibrary.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/game/race/GameRunFixture.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Services::DevTools::Cache::DataCache;

// The toast canvas as the game scene holds it.
constexpr const char* kTipsTemplate = R"({
  "name": "Tips",
  "components": [ {"type": "Canvas"}, {"type": "CanvasGroup", "fields": {"alpha": 0}},
                  {"type": "TipsManager", "fields": {"_uiCamera": "UICamera"}} ],
  "children": [ {"name": "Text", "components": [ {"type": "Text"} ]},
                {"name": "UICamera", "components": [ {"type": "Camera", "enabled": false} ]} ]
})";

// The tips and wallet pointers are borrowed from the scene. After a Restart they must not be used
// until StartScene has set them again.
class WalletTest : public gametest::GameRunFixture {
protected:
    WalletTest() {
        std::filesystem::create_directories(content / "templates");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the library is created over the folder.
        std::ofstream(content / "templates" / "tips.json") << kTipsTemplate;
        platform::ContentLibrary::SetShared(
            std::make_shared<platform::ContentLibrary>(platform::ContentFolder(content.Path())));
        StartScene();
    }
    // A destructor's body runs before the members are destroyed, so the library is released while
    // the temporary folder still exists.
    ~WalletTest() override { platform::ContentLibrary::SetShared(nullptr); }

    // The objects of a game scene that the wallet uses: the toast and the wallet.
    void StartScene() {
        tips = &platform::ContentLibrary::Shared()->Instantiate("tips").GetComponent<TipsManager>()->Object();
        wallet = &platform::SceneObject::Create("Wallet").AddComponent<CoinsController>();
    }
    void RestartRun() {
        Frames(1);
        Restart();
        StartScene();
    }

    std::string ToastText() { return tips->FindChild("Text")->GetComponent<platform::Text>()->GetText(); }
    float ToastAlpha() { return tips->GetComponent<platform::CanvasGroup>()->Alpha(); }
    bool ToastCameraOn() { return tips->FindChild("UICamera")->GetComponent<platform::Camera>()->IsEnabled(); }
    // Reads the cache entry directly instead of asking the wallet, so the two can be compared. The
    // result is dereferenced unchecked, so a balance must have been stored first.
    int64_t StoredCoins() { return DataCache::GetValue(CoinsController::kSaveKey)->AsLong(); }
    // Going through 0 reaches any 32-bit balance exactly. Adding the difference to the current
    // balance instead could overflow: from 1 to INT32_MIN is a step of -2147483649.
    void SetBalance(int32_t balance) {
        wallet->RestCoins();
        wallet->AddCoins(balance);
    }

    platform::testing::TemporaryFolder content;
    platform::SceneObject* tips = nullptr;
    CoinsController* wallet = nullptr;
};

TEST_F(WalletTest, AFreshInstallStartsAtZeroAndEveryChangeSurvivesARestart) {
    EXPECT_EQ(CoinsController::Instance(), wallet);
    EXPECT_EQ(wallet->GetCurrentCoins(), 0);

    wallet->AddCoins(250);
    // The whole stored string is compared, so a changed wrapper or member order fails here just as
    // a wrong amount does.
    EXPECT_EQ(store().GetString("SaveCurrentCoins"), R"({"data":[{"value":250}],"lifetime":-1,"date":1782907200000})");
    RestartRun();
    EXPECT_EQ(wallet->GetCurrentCoins(), 250);

    // The reset has to be stored too; otherwise the 250 from the earlier save would come back
    // after the restart.
    wallet->RestCoins();
    RestartRun();
    EXPECT_EQ(wallet->GetCurrentCoins(), 0);
}

TEST_F(WalletTest, BuyingSpendsOnlyWhatTheBalanceCoversAndOtherwiseShowsTheToast) {
    struct Case {
        int32_t balance;
        int32_t price;
        bool bought;
        int32_t after;
        bool toast;
    };
    // The balance must be at least the price: 500 against 500 leaves 0, while 499 is refused. At
    // -50 even a price of 0 is refused with the toast, because -50 is below 0. The negative price
    // is refused without a toast.
    const Case cases[] = {
        {499, 500, false, 499, true}, {500, 500, true, 0, false},   {600, 500, true, 100, false},
        {-50, 0, false, -50, true},   {100, -5, false, 100, false},  // a negative price would be a grant
    };
    for (const Case& c : cases) {
        SetBalance(c.balance);
        // A toast's text stays after it was shown, so it is emptied here; otherwise the cases
        // without a toast would read the text of an earlier refusal.
        tips->FindChild("Text")->GetComponent<platform::Text>()->SetText("");
        EXPECT_EQ(wallet->BuyCoins(c.price, "test"), c.bought) << c.balance << " - " << c.price;
        EXPECT_EQ(wallet->GetCurrentCoins(), c.after) << c.balance << " - " << c.price;
        EXPECT_EQ(StoredCoins(), c.after) << c.balance << " - " << c.price;
        EXPECT_EQ(ToastText(), c.toast ? "金币不足！" : "") << c.balance << " - " << c.price;
    }
}

TEST_F(WalletTest, TheDailyTryCostsItsPrice) {
    SetBalance(499);
    EXPECT_FALSE(wallet->IsEnoughToBuyDailyTry());
    EXPECT_FALSE(wallet->BuyDailyTry());
    wallet->AddCoins(1);
    EXPECT_TRUE(wallet->IsEnoughToBuyDailyTry());
    EXPECT_TRUE(wallet->BuyDailyTry());
    EXPECT_EQ(wallet->GetCurrentCoins(), 0);
    EXPECT_EQ(wallet->GetDailyPrice(), 500);
}

TEST_F(WalletTest, BalancesAddIn64BitsAndStayWithinThe32BitRange) {
    struct Case {
        int32_t start;
        int32_t amount;
        int32_t expected;
    };
    // The sum is clamped, not wrapped: INT32_MAX - 10 + 99999 lies 99989 above the top and gives
    // INT32_MAX. Sums that fit are kept as they are, including negative ones such as 50 - 100 =
    // -50.
    const Case cases[] = {
        {INT32_MAX - 10, 99999, INT32_MAX},
        {INT32_MAX, INT32_MAX, INT32_MAX},
        {INT32_MIN + 5, -100, INT32_MIN},
        {INT32_MIN, INT32_MIN, INT32_MIN},
        {50, -100, -50},
        {-50, INT32_MAX, INT32_MAX - 50},
    };
    for (const Case& c : cases) {
        SetBalance(c.start);
        wallet->AddCoins(c.amount);
        EXPECT_EQ(wallet->GetCurrentCoins(), c.expected) << c.start << " + " << c.amount;
        EXPECT_EQ(StoredCoins(), c.expected) << c.start << " + " << c.amount;
    }
    // The debug grant, repeated, stops at the top instead of wrapping round.
    SetBalance(INT32_MAX - 200000);
    for (int i = 0; i < 5; ++i) wallet->DebugAddLotOfCoins();
    EXPECT_EQ(wallet->GetCurrentCoins(), INT32_MAX);
    // And the lowest balance still goes back to 0.
    SetBalance(INT32_MIN);
    // The negation of INT32_MIN does not fit in 32 bits, so a reset that added the negated balance
    // in 32-bit arithmetic would fail here.
    wallet->RestCoins();
    EXPECT_EQ(wallet->GetCurrentCoins(), 0);
}

TEST_F(WalletTest, AStoredValueThatIsNotAnIntegerReadsAsANumberClampedOrAsZero) {
    struct Case {
        std::string stored;  // the "value" member as stored
        int32_t expected;
    };
    // Fractions are cut towards zero, so -12.7 gives -12 and not -13. Numbers beyond the range are
    // clamped, a string holding a number is read as that number, and the remaining kinds of value
    // give 0.
    const Case cases[] = {
        {"12.7", 12},   {"-12.7", -12}, {"1e12", INT32_MAX}, {"-1e12", INT32_MIN}, {"\"300\"", 300},
        {"\"abc\"", 0}, {"true", 0},    {"{\"a\":1}", 0},    {"null", 0},
    };
    for (const Case& c : cases) {
        Frames(1);
        Restart();
        // The value is planted after the restart and before StartScene, because the new wallet
        // loads its balance when it is created.
        store().SetString("SaveCurrentCoins", R"({"data":[{"value":)" + c.stored + R"(}],"lifetime":-1,"date":0})");
        StartScene();
        EXPECT_EQ(wallet->GetCurrentCoins(), c.expected) << c.stored;
    }
}

TEST_F(WalletTest, APaymentAndTheGrantItBuysSucceedOrFailTogether) {
    SetBalance(1000);
    EXPECT_TRUE(wallet->BuyCoins(300, "skin", [] { return true; }));
    EXPECT_EQ(wallet->GetCurrentCoins(), 700);

    // A grant that returns false undoes the payment: the balance is 700 again, both in memory and
    // in the cache.
    EXPECT_FALSE(wallet->BuyCoins(300, "skin", [] { return false; }));
    EXPECT_EQ(wallet->GetCurrentCoins(), 700);
    EXPECT_EQ(StoredCoins(), 700);

    // The exception must reach the caller, and the 300 coins must be back by the time it does.
    EXPECT_THROW(wallet->BuyCoins(300, "skin", []() -> bool { throw std::runtime_error("no such skin"); }),
                 std::runtime_error);
    EXPECT_EQ(wallet->GetCurrentCoins(), 700);
    EXPECT_EQ(StoredCoins(), 700);

    bool granted = false;
    // The lambda assigns and returns true, so it would report success if it ran. The false result
    // therefore comes from the balance check, 701 against 700.
    EXPECT_FALSE(wallet->BuyCoins(701, "skin", [&] { return granted = true; }));
    EXPECT_FALSE(granted) << "nothing is granted without the payment";
    EXPECT_EQ(ToastText(), "金币不足！");
}

TEST_F(WalletTest, ASecondWalletStaysInactiveAsAWallet) {
    wallet->AddCoins(40);
    auto& second = platform::SceneObject::Create("Wallet2").AddComponent<CoinsController>();
    EXPECT_EQ(CoinsController::Instance(), wallet);
    EXPECT_EQ(second.GetCurrentCoins(), 0) << "it loaded nothing";
    // The second wallet does not take over when the first one goes: the instance becomes null.
    wallet->Object().DestroyImmediate();
    EXPECT_EQ(CoinsController::Instance(), nullptr);
}

TEST_F(WalletTest, CountersShowTheBalanceFromTheMomentTheWalletExistsAndFollowEveryChange) {
    wallet->Object().DestroyImmediate();
    auto& label = platform::SceneObject::Create("Coins");
    auto& text = label.AddComponent<platform::Text>();
    // The label is inactive while the counter is added, so its text reference is set before the
    // counter is first enabled.
    label.SetActive(false);
    auto& counter = label.AddComponent<CurrencyCounterBehaviour>();
    counter.counterText = &text;
    label.SetActive(true);
    Frames(3);
    EXPECT_EQ(text.GetText(), "") << "no wallet yet";

    store().SetString("SaveCurrentCoins", R"({"data":[{"value":-20}],"lifetime":-1,"date":0})");
    // The string was written straight to the store, behind the cache. Emptying the cached lists
    // makes the new wallet read -20 from there.
    DataCache::ClearLists();
    wallet = &platform::SceneObject::Create("Wallet").AddComponent<CoinsController>();
    Frames(1);
    EXPECT_EQ(text.GetText(), "-20");

    wallet->AddCounter(&counter);  // a second registration changes nothing
    wallet->AddCoins(12345);
    EXPECT_EQ(text.GetText(), "12325");
    wallet->RemoveCounter(&counter);
    wallet->AddCoins(1);
    EXPECT_EQ(text.GetText(), "12325") << "one removal unregisters it";

    // Registering shows the current balance at once: the text goes from 12325 to 12326 without a
    // further change of coins.
    wallet->AddCounter(&counter);
    EXPECT_EQ(text.GetText(), "12326");
    label.SetActive(false);
    wallet->AddCoins(1);
    EXPECT_EQ(text.GetText(), "12326") << "a disabled counter is not registered";
}

TEST_F(WalletTest, TheDailyTryButtonLooksDisabledBelowThePrice) {
    // Both transitions start from any state and last 0 seconds, so a trigger set by the button
    // shows as the current state after a single frame.
    const auto controller = platform::AnimatorController::FromJSON("coinButton", *JSONNode::Parse(R"({
      "parameters": [ {"name": "Disabled", "type": "trigger"}, {"name": "Normal", "type": "trigger"} ],
      "layers": [ {"name": "Base Layer", "defaultState": "Idle", "states": [
          {"name": "Idle"}, {"name": "Disabled"}, {"name": "Normal"} ],
        "anyState": [ {"to": "Disabled", "duration": 0, "conditions": [ {"parameter": "Disabled"} ]},
                      {"to": "Normal", "duration": 0, "conditions": [ {"parameter": "Normal"} ]} ] } ] })"));
    struct Case {
        int32_t balance;
        const char* state;
    };
    for (const Case& c : {Case{499, "Disabled"}, Case{500, "Normal"}}) {
        SetBalance(c.balance);
        auto& button = platform::SceneObject::Create("DailyCoinButton");
        // Kept inactive until the animator has its controller, so the button's component does not
        // start against an animator without one.
        button.SetActive(false);
        button.AddComponent<platform::Animator>().SetRuntimeController(controller);
        button.AddComponent<CoinButtonQuickFix>();
        button.SetActive(true);
        Frames(1);
        EXPECT_TRUE(button.GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(c.state))
            << c.balance;
    }
}

TEST_F(WalletTest, AToastStaysTwoAndAHalfSecondsOfRealTimeAndANewOneStartsAfresh) {
    platform::Time::SetTimeScale(0);  // paused: toasts count unscaled time
    TipsManager::Instance()->Show("first");
    EXPECT_EQ(ToastText(), "first");
    EXPECT_EQ(ToastAlpha(), 1.0f);
    EXPECT_TRUE(ToastCameraOn());
    EXPECT_EQ(tips->GetComponent<platform::Canvas>()->SortingOrder(), 3);

    Seconds(1.0);
    // This toast comes 1 s after the first. The check 2 s later is 3 s after the first, past its
    // 2.5 s, so a leftover timer would already have hidden the text. Another 0.6 s makes 2.6 s for
    // the second toast, which has then ended.
    TipsManager::Instance()->Show("second");
    Seconds(2.0);
    EXPECT_EQ(ToastText(), "second");
    EXPECT_EQ(ToastAlpha(), 1.0f) << "2 s after the second toast it is still shown";
    Seconds(0.6);
    EXPECT_EQ(ToastAlpha(), 0.0f);
    EXPECT_FALSE(ToastCameraOn());
}

}  // namespace

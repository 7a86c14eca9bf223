// The shipped calendar scene over the daily-reward service: each cell as its day's state gives it, a claim clicked
// through the UI (and a second click that grants nothing), the popup the series waits for, the reset popup
// cancelled and the restore popup's buttons, whose price is the one charged.
#include <gtest/gtest.h>

#include <string>

#include "core/data/DataCache.h"
#include "metagame/rewards/dailyrewards/CustomDailyRewardComponent.h"
#include "metagame/rewards/dailyrewards/CustomDailyRewardRestoreCurrencyButton.h"
#include "metagame/rewards/dailyrewards/DailyRewardSettings.h"
#include "metagame/rewards/dailyrewards/DailyRewardsContainerComponent.h"
#include "platform/content/ContentLibrary.h"
#include "platform/crypto/Base64.h"
#include "platform/files/ContentFolder.h"
#include "platform/log/Log.h"
#include "platform/render/ColorText.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "tests/backend/MediaRun.h"
#include "tests/metagame/rewards/DailyRewardSupport.h"

namespace {

using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::MetaGame::DailyRewards::DailyRewardController;
using Orvane::Services::MetaGame::DailyRewards::Engine::DailyRewardsContainerComponent;
using Orvane::Services::MetaGame::Money::MoneyController;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using Orvane::Template::DailyRewards::CustomDailyRewardComponent;
using Orvane::Template::DailyRewards::CustomDailyRewardRestoreCurrencyButton;
using platform::Color;
using platform::ColorText;
using platform::SceneObject;

// Plays days against the service with the clock held still, then loads the calendar scene and
// reads the result back from scene objects, wallet and owned products. Play has to come before
// OpenCalendar, because the scene shows the state it finds when it starts. From then on the tests
// act through Click, which runs a few frames so that claims, popups and rebuilt cells settle
// before the next expectation. Cells are numbered from 1 while the service's days and list indexes
// start at 0, so cell Day3 stands for day 2 of a series that began on day 0.
class Calendar : public dailytest::DailyRewardRun {
protected:
    // Opens the shipped calendar scene and lets its start-up and the popups' first frames run.
    void OpenCalendar() {
        // The build list goes to the scene manager first, since LoadScene asks for the scene by
        // its bare name.
        library.AddBuildList(host().Scenes());
        host().Scenes().LoadScene("DailyRewards");
        Settle(5);
    }
    SceneObject* Find(const std::string& path) { return host().Scenes().FindByPath(path, true); }
    // Takes the number from 1 that is in the cell's path. It throws instead of returning null, so
    // callers can use the result directly and a wrong number fails the test. The reference should
    // not be kept across a step that makes the cells again.
    SceneObject& Cell(int day) {
        SceneObject* cell = Find("Canvas/Calendar/Days/Day" + std::to_string(day));
        if (!cell) throw std::runtime_error("no cell for day " + std::to_string(day));
        return *cell;
    }
    // An object that is not found counts as hidden, just like an inactive one or one under an
    // inactive parent. A false result therefore does not prove that the path exists.
    bool Shown(const std::string& path) {
        SceneObject* object = Find(path);
        return object && object->IsActiveInHierarchy();
    }
    void Click(const std::string& path) {
        SceneObject* object = Find(path);
        // A fatal assertion leaves this helper but not the calling test, which goes on with its
        // next line.
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(platform::EventSystem::Click(*object)) << path;
        Settle(3);
    }
    // Looks the cell up anew on each call, so it also reads the right button after a restore has
    // replaced the cells.
    Color ButtonColor(int day) {
        return Cell(day).FindChild("ClaimButton", true)->GetComponent<platform::Image>()->GetColor();
    }
    // Checks in on each of the days, claiming the ones asked.
    void Play(std::initializer_list<std::pair<int, bool>> days) {
        for (const auto& [day, claim] : days) {
            OnDay(day);
            // Get is called even when nothing will be claimed, because opening the list is what
            // checks the day in. A day left out of the list passed to Play becomes a missed one.
            auto list = Value(DailyRewardController::Get());
            // The remainder turns the test day into a list index for seven-day series that start
            // on day 0: day 6 gives 6 and day 7 gives 0 again.
            if (claim) Value(DailyRewardController::Claim(list[static_cast<size_t>(day % 7)]));
        }
    }

    // As a member it is built after the base run and destroyed before it.
    platform::ContentLibrary library{platform::ContentFolder::Locate()};
};

TEST_F(Calendar, EachCellShowsItsDayAsItsStateGivesIt) {
    // Day 0 is claimed, day 1 is checked in but left unclaimed and day 2 is skipped. Opened on day
    // 3, the cells are claimed, claimable, missed and then unavailable, which gives the table
    // below one row per state.
    Play({{0, true}, {1, false}});
    OnDay(3);
    // Capturing starts before the scene is loaded, so that messages from its start-up are counted
    // too.
    platform::LogCapture log;
    OpenCalendar();
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning) + log.CountLevel(platform::LogLevel::Error), 0u);

    const Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    // The button flag says only that the claim button is active. A claimed day keeps its button,
    // so days 1 and 2 both have true here and are told apart by the button's colour after the
    // loop.
    struct Row {
        int day;
        const char* name;  // "" when hidden
        bool button;
        Color row;
    };
    const Row rows[] = {
        {1, "Magnet", true, Color::White()},
        {2, "Pine", true, Color::White()},
        {3, "Shield", false, ColorText::ParseHtmlOrThrow("#b33939")},
        {4, "", false, Color::White()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("day " + std::to_string(row.day));
        SceneObject& cell = Cell(row.day);
        EXPECT_EQ(cell.FindChild("DayText")->GetComponent<platform::Text>()->GetText(),
                  "Day " + std::to_string(row.day));
        // Day 4's name is inactive and still has to be found, so the lookup must reach inactive
        // children.
        SceneObject* name = cell.FindChild("Name", true);
        EXPECT_EQ(name->IsActiveSelf(), *row.name != '\0');
        if (*row.name) {
            EXPECT_EQ(name->GetComponent<platform::Text>()->GetText(), row.name);
        }
        EXPECT_EQ(cell.FindChild("ClaimButton", true)->IsActiveSelf(), row.button);
        EXPECT_EQ(cell.GetComponent<platform::Image>()->GetColor(), row.row);
        EXPECT_EQ(cell.GetComponent<CustomDailyRewardComponent>()->Index(), row.day);
    }
    EXPECT_EQ(ButtonColor(1), grey);
    EXPECT_EQ(ButtonColor(2), ColorText::ParseHtmlOrThrow("#20bf6b"));
    EXPECT_TRUE(Shown("Canvas/ResetOrRestore")) << "a missed day waits for a choice";
    EXPECT_FALSE(Shown("Canvas/ClaimAll"));

    Click("Canvas/Calendar/Days/Day2/ClaimButton");
    EXPECT_EQ(Owned("boards", "pine"), 1);
    EXPECT_EQ(ButtonColor(2), grey);
    // Click expects the event to be taken, so the button still reacts here. The quantity staying
    // at 1 and the absence of logged errors show that this click neither grants nor fails.
    Click("Canvas/Calendar/Days/Day2/ClaimButton");
    EXPECT_EQ(Owned("boards", "pine"), 1) << "a claimed cell's button no longer claims";
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 0u);
}

TEST_F(Calendar, CancelledResetLeavesTheChoiceAndTheRestoreChargesThePriceItShows) {
    Play({{0, true}, {1, true}});
    OnDay(3);
    // 130 coins cover the shipped price of 100 and leave 30, so a charge of the whole wallet would
    // show as well.
    MoneyController::SetWalletBalance(CURRENCY::COINS, 130);
    OpenCalendar();
    ASSERT_TRUE(Shown("Canvas/ResetOrRestore"));

    Click("Canvas/ResetOrRestore/ResetButton");
    EXPECT_TRUE(Shown("Canvas/ResetOrRestore/ResetPopup"));
    Click("Canvas/ResetOrRestore/ResetPopup/CancelButton");
    EXPECT_FALSE(Shown("Canvas/ResetOrRestore/ResetPopup"));
    EXPECT_TRUE(Shown("Canvas/ResetOrRestore")) << "cancelling keeps the choice open";
    EXPECT_TRUE(DailyRewardController::ShouldRestore());

    Click("Canvas/ResetOrRestore/RestoreButton");
    const std::string popup = "Canvas/ResetOrRestore/RestorePopup/";
    EXPECT_TRUE(Shown(popup + "Coins"));
    EXPECT_TRUE(Shown(popup + "PremiumCurrency"));
    EXPECT_FALSE(Shown(popup + "SoftCurrency")) << "an inactive price offers no button";
    // The text is read before the purchase and later turned into the expected charge, which ties
    // the sum taken to the label the player saw.
    const std::string shown =
        Find(popup + "Coins")->GetComponent<CustomDailyRewardRestoreCurrencyButton>()->text->GetText();
    EXPECT_EQ(shown, "100");
    EXPECT_EQ(Find(popup + "PremiumCurrency")->GetComponent<CustomDailyRewardRestoreCurrencyButton>()->text->GetText(),
              "5");

    Click(popup + "PremiumCurrency");  // the premium wallet is empty: refused, nothing changes
    EXPECT_TRUE(Shown("Canvas/ResetOrRestore/RestorePopup"));
    Click(popup + "Coins");
    EXPECT_EQ(Balance(CURRENCY::COINS), 130 - std::stoi(shown));
    EXPECT_FALSE(Shown("Canvas/ResetOrRestore"));
    EXPECT_FALSE(DailyRewardController::ShouldRestore());
    // Cell 3 was the missed day. The restore makes it today's claimable one, so its button has the
    // claimable colour.
    EXPECT_EQ(ButtonColor(3), ColorText::ParseHtmlOrThrow("#20bf6b")) << "the cells were made again";
}

TEST_F(Calendar, WithBothFlagsSetOnlyTheClaimPathIsTaken) {
    // Seven check-ins without a claim complete the series and raise the claim flag by normal play;
    // the restore flag is then forced onto the same record.
    Play({{0, false}, {1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false}});
    ASSERT_TRUE(DailyRewardController::ShouldClaim());
    auto record = DailyRewardController::GetCheckinResponse();
    record->SetShouldRestore(true);
    // The changed record is stored under the check-in key before the scene loads, so the calendar
    // starts with both flags set.
    DataCache::CacheOne(DailyRewardController::CHECK_IN_CACHE_KEY, record);
    OpenCalendar();
    EXPECT_TRUE(Shown("Canvas/ClaimAll"));
    EXPECT_FALSE(Shown("Canvas/ResetOrRestore"));
    Click("Canvas/ClaimAll/ClaimAllButton");
    EXPECT_FALSE(Shown("Canvas/ClaimAll"));
    // A whole series holds two magnet days, one of 1 and one of 3, so claiming everything gives 4.
    EXPECT_EQ(Owned("boosts", "magnet"), 4);
    EXPECT_EQ(Owned("boards", "comet"), 1);
}

TEST_F(Calendar, AWaitingClaimWithNoTokenShowsNoPopup) {
    auto record = DailyRewardController::GetCheckinResponse();
    record->SetShouldClaim(true);
    DataCache::CacheOne(DailyRewardController::CHECK_IN_CACHE_KEY, record);
    // The flag says that a claim waits, but an empty day list has no day that could carry a token.
    WriteDays("[]");
    OpenCalendar();
    EXPECT_FALSE(Shown("Canvas/ClaimAll"));
    EXPECT_FALSE(Shown("Canvas/ResetOrRestore"));
}

TEST_F(Calendar, AMissingPriceEntryLeavesTheOtherCurrenciesTheirButtons) {
    // This application has a premium price only. Coins and soft currency have no entry at all,
    // which is a different case from an entry marked inactive.
    backendtest::WriteFile(readOnly / "application.json",
                           R"([{"name":"skydash","slug":"skydash","versionNumber":"0.1.0","modules":{"daily_reward":)"
                           R"({"restore_price":{"premium_currency":{"active":true,"price":7}}}}}])");
    Play({{0, true}});
    OnDay(2);
    // This opening performs the check-in that notices the missed day 1; the restore flag is read
    // after it.
    Value(DailyRewardController::Get());
    ASSERT_TRUE(DailyRewardController::ShouldRestore());
    // With 500 coins in the wallet, the refusal below can come only from the missing price and not
    // from a lack of money.
    MoneyController::SetWalletBalance(CURRENCY::COINS, 500);
    EXPECT_EQ(Error(DailyRewardController::Restore(CURRENCY::COINS)), "No restore price for coins");
    OpenCalendar();
    Click("Canvas/ResetOrRestore/RestoreButton");
    const std::string popup = "Canvas/ResetOrRestore/RestorePopup/";
    EXPECT_FALSE(Shown(popup + "Coins"));
    ASSERT_TRUE(Shown(popup + "PremiumCurrency"));
    EXPECT_EQ(Find(popup + "PremiumCurrency")->GetComponent<CustomDailyRewardRestoreCurrencyButton>()->text->GetText(),
              "7");
    EXPECT_EQ(Balance(CURRENCY::COINS), 500);
}

TEST_F(Calendar, ADayNotYetReachedShowsThePlaceholderPictureOfTheSettings) {
    auto settings = std::make_shared<Orvane::Template::DailyRewards::DailyRewardSettings>();
    settings->PlaceholderUrl = "https://media.example.com/dailyrewards/question.png";
    Orvane::Template::DailyRewards::DailyRewardSettings::SetInstance(settings);
    std::filesystem::create_directories(readOnly / "medias/media.example.com/dailyrewards");
    // The picture record lies under a path that mirrors the address, host first, with json in
    // place of the image's extension.
    backendtest::WriteFile(
        readOnly / "medias/media.example.com/dailyrewards/question.json",
        R"([{"suffix":"","image64":")" + platform::Base64::Encode(backendtest::SmallPng()) + R"("}])");
    OpenCalendar();
    // The instance is shared beyond this test, so it is cleared as soon as the scene has used it,
    // before the icon lookups, which can throw.
    Orvane::Template::DailyRewards::DailyRewardSettings::SetInstance(nullptr);
    auto icon = [&](int day) { return Cell(day).FindChild("Icon")->GetComponent<platform::Image>()->GetSprite(); };
    EXPECT_EQ(icon(1), nullptr) << "a reached day shows its product's icon, which has no address here";
    EXPECT_NE(icon(2), nullptr);
    EXPECT_NE(icon(7), nullptr);
}

TEST_F(Calendar, ACalendarWithoutABlueprintStopsAtOnce) {
    SceneObject& holder = SceneObject::Create("Calendar");
    auto& calendar = holder.AddComponent<DailyRewardsContainerComponent>();
    try {
        // Init is called directly on a component made in code, which has had no blueprint assigned
        // as a scene would do.
        calendar.Init();
        // By default a recorded failure does not throw, so the catch below cannot swallow it.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), DailyRewardsContainerComponent::kNoBlueprint);
    }
}

}  // namespace

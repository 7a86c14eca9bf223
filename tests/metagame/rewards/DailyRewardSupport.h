#pragma once
// A backend run with the shipped catalogue, application and day list, the device clock held on a chosen day, and
// the calendar's states written as one letter per day (A claimable, C claimed, U unavailable, M missed).

#include <chrono>
#include <filesystem>
#include <string>

#include "backend/Account.h"
#include "metagame/rewards/dailyrewards/DailyRewardController.h"
#include "tests/metagame/shop/ShopSupport.h"

namespace dailytest {

using Orvane::Services::MetaGame::DailyRewards::DailyRewardController;

class DailyRewardRun : public shoptest::ShopRun {
protected:
    using DayList = DailyRewardController::DayList;
    using STATE = Orvane::Services::MetaGame::DailyRewards::Model::DailyRewardProduct::STATE;

    DailyRewardRun() {
        std::filesystem::copy_file("content/daily_rewards.json", readOnly.Path() / "daily_rewards.json",
                                   std::filesystem::copy_options::overwrite_existing);
        OnDay(0);
    }

    // Noon on 2026-07-01 plus the days; the clock stands still there.
    void OnDay(int day) { HoldClockAt(std::chrono::hours(24 * day)); }
    // The next start of the app over the same data folder, still on that day.
    void RestartOnDay(int day) {
        Restart();
        Orvane::Services::MetaGame::Shop::ShopSDK::Register();
        OnDay(day);
    }
    void WriteDays(const std::string& text) { backendtest::WriteFile(readOnly / "daily_rewards.json", text); }

    static std::string States(const DayList& days) {
        std::string letters;
        for (const auto& day : days) letters += "ACUM"[static_cast<int>(day->State)];
        return letters;
    }
    // Days since the first test day of the profile's date, -1 for never.
    static int ProfileDay(Orvane::Services::Backend::SelfUser::Instant instant) {
        if (DailyRewardController::IsNever(instant)) return -1;
        const auto first = date::local_days(date::year(2026) / 7 / 1);
        return static_cast<int>((DailyRewardController::DayOf(instant) - first).count());
    }
    int StartDay() {
        return ProfileDay(Orvane::Services::Backend::Account::GetMyLocalProfile()->DailyRewardStrikeStart);
    }
    int LastDay() { return ProfileDay(Orvane::Services::Backend::Account::GetMyLocalProfile()->LastCheckin); }
    int32_t Owned(const std::string& category, const std::string& id) { return Product(category, id)->Quantity; }
};

}  // namespace dailytest

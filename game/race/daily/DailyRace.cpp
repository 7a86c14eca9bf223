/*
 * Keeps the player's progress on one daily race and turns finish times into percentages, points
 * and reward counts. Init reads the cached progress or falls back to defaults, credits rewards
 * already owned, and lets SetDay reset it all when the day differs. Changes stay in memory until
 * QuickSave writes them, in the order Init reads them. GetPourcentWithTime starts from the true
 * percentage and adjusts it by try number, leaving the last time, best score and try count for the
 * next call.
 */
#include "game/race/daily/DailyRace.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "channel/features/FeatureShop.h"
#include "core/data/DataCache.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_ASSET(DailyRace);

using Orvane::Libs::JSON::JSONArray;
using Orvane::Libs::JSON::JSONBool;
using Orvane::Libs::JSON::JSONNumber;
using Orvane::Services::DevTools::Cache::DataCache;

namespace {

// A stored count can be any number; the reward slots need 0 to 3.
int32_t RewardCount(int32_t value) {
    return std::clamp(value, 0, DailyRace::kRewards);
}

// The first eight elements, when each is an integer.
bool TakeEight(const Orvane::Libs::JSON::JSONNode& array, int64_t (&values)[8]) {
    // Further elements are ignored. On failure `values` may be partly filled, so the caller must
    // not use it.
    if (!array.IsArray() || array.Count() < 8) return false;
    for (int i = 0; i < 8; ++i) {
        const auto* number = dynamic_cast<const JSONNumber*>(&array[i]);
        if (!number || !number->IsInteger()) return false;
        values[i] = number->AsLong();
    }
    return true;
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647, not a negative number.
int32_t Narrow(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

void DailyRace::Reflect(platform::TypeBuilder<DailyRace>& type) {
    type.Field("Id", &DailyRace::Id)
        .Field("DebugMode", &DailyRace::DebugMode)
        .Field("TownType", &DailyRace::TownType)
        .Field("Pattern", &DailyRace::Pattern)
        .Field("BestRewardTime", &DailyRace::BestRewardTime)
        .Field("SecondRewardTime", &DailyRace::SecondRewardTime)
        .Field("ThirdRewardTime", &DailyRace::ThirdRewardTime)
        .Field("FourthRewardTime", &DailyRace::FourthRewardTime)
        .Field("DebugTime", &DailyRace::DebugTime)
        .Field("ShopItems", &DailyRace::ShopItems);
}

// A slot without a shop id, a missing shop or an unknown item all count as not owned.
bool DailyRace::IsRewardUnlocked(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= ShopItems.size()) return false;
    FeatureShop* shop = FeatureShop::Current();
    if (!shop) return false;
    const auto item = shop->GetItem(ShopItems[static_cast<size_t>(index)]);
    return item && item->unlocked;
}

void DailyRace::LoadDefaults() {
    PlayerBestScore = 0;
    PlayerPoint = 0;
    NbRewardGet = 0;
    NbSkinGet = 0;
    NbCoinsReward = 0;
    CurrentNbTry = 0;
    WinningStreakTime = 0;
    DayIndex = -1;
    CanPlay = true;
}

void DailyRace::Init(int dayIndex) {
    PlayerLastTime = 0;
    PlayerLastPourcent = 0;
    const auto canPlay = DataCache::GetValue(CanPlayKey());
    // A missing or non-boolean entry leaves the race playable.
    CanPlay = canPlay && canPlay->IsBoolean() ? canPlay->AsBool() : true;
    const auto stored = DataCache::GetValue(ArrayKey());
    int64_t values[8] = {};
    if (stored && TakeEight(*stored, values)) {
        DayIndex = Narrow(values[0]);
        CurrentNbTry = Narrow(values[1]);
        PlayerPoint = Narrow(values[2]);
        // Stored in hundredths: 9872 reads back as 98.72.
        PlayerBestScore = static_cast<float>(values[3]) / 100.0f;
        NbRewardGet = RewardCount(Narrow(values[4]));
        NbSkinGet = RewardCount(Narrow(values[5]));
        NbCoinsReward = RewardCount(Narrow(values[6]));
        WinningStreakTime = Narrow(values[7]);
    } else {
        if (stored) platform::Log::Warning("DailyRace " + Id + ": the stored progress is not eight integers; ignored");
        LoadDefaults();
    }
    // Rewards already owned count as obtained, in order, up to the first one missing.
    for (int slot = 0; slot < kRewards; ++slot) {
        // Each step needs the one before: with slots 0 and 1 owned the count goes 0, 1, 2; with
        // only slot 1 owned it stays 0.
        if (NbRewardGet == slot && IsRewardUnlocked(slot)) NbRewardGet = slot + 1;
    }
    // Comes last because it compares with the day just loaded; a different day replaces the loaded
    // values with a fresh start.
    SetDay(dayIndex);
}

void DailyRace::SetDay(int dayIndex) {
    if (dayIndex == DayIndex) return;
    DayIndex = dayIndex;
    Reset();
}

void DailyRace::Reset() {
    CurrentNbTry = 0;
    WinningStreakTime = 0;
    PlayerLastTime = 0;
    PlayerLastPourcent = 0;
    PlayerBestScore = 0;
    PlayerBestTime = 0;
    PlayerPoint = 0;
    NbRewardGet = 0;
    NbSkinGet = 0;
    CanPlay = true;
    for (int slot = 0; slot < kRewards; ++slot) {
        // Counts owned items in whatever slots they are, so the shop must be available by now.
        // With the tag and the skin owned, both this count and the coin slots become 2.
        if (IsRewardUnlocked(slot)) ++NbSkinGet;
    }
    NbCoinsReward = NbSkinGet;
}

void DailyRace::QuickSave() const {
    DataCache::CacheValue(CanPlayKey(), std::make_shared<JSONBool>(CanPlay), -1);
    auto array = std::make_shared<JSONArray>();
    // The order must match the indices in Init. The best score loses what lies beyond two
    // decimals: 98.727 is stored as 9872.
    for (const int64_t value : {static_cast<int64_t>(DayIndex), static_cast<int64_t>(CurrentNbTry),
                                static_cast<int64_t>(PlayerPoint), static_cast<int64_t>(PlayerBestScore * 100.0f),
                                static_cast<int64_t>(NbRewardGet), static_cast<int64_t>(NbSkinGet),
                                static_cast<int64_t>(NbCoinsReward), static_cast<int64_t>(WinningStreakTime)}) {
        array->Add(std::make_shared<JSONNumber>(value));
    }
    DataCache::CacheValue(ArrayKey(), array, -1);
}

void DailyRace::CheckSave() const {
    const auto stored = DataCache::GetValue(ArrayKey());
    if (!stored || !stored->IsArray()) return;
    for (int i = 0; i < stored->Count(); ++i) platform::Log::Info("Save : " + (*stored)[i].ToString());
}

float DailyRace::GetTruePourcentWithTime(float playerTime) const {
    const float b = BestRewardTime, s = SecondRewardTime, t3 = ThirdRewardTime, f = FourthRewardTime;
    // The cap at twice the fourth time keeps the last formula from going below 0.
    const float t = std::min(playerTime, 2 * f);
    if (t <= b) {
        // Times that reach the best threshold get a random draw, so the same time can score
        // differently on each call.
        return t <= PlayerBestTime ? platform::Random::Range(PlayerBestScore, 99.88f)
                                   : platform::Random::Range(99.0f, 99.72f);
    }
    // The bands meet at their thresholds (99, 90, 75, 50). With the default times 20, 25, 30 and
    // 40: 35 s gives 62.5, 27 s gives 84, 22 s gives 95.4 and 60 s gives 25. A band whose two
    // thresholds are equal is never entered, so its division by zero cannot happen.
    if (t3 < t && t <= f) return 50 + 25 * (f - t) / (f - t3);
    if (s < t && t <= t3) return 75 + 15 * (t3 - t) / (t3 - s);
    if (b < t && t <= s) return 90 + 9 * (s - t) / (s - b);
    return 50 * (2 * f - t) / f;
}

float DailyRace::GetPourcentWithTime(float playerTime, bool withNerf) {
    float t = playerTime;
    // Decided on the time as passed in, before debug mode moves the thresholds or the time is
    // shortened.
    const bool nerfed = withNerf && t < BestRewardTime;
    if (nerfed && DebugMode) {
        // Debug mode rebuilds the thresholds around this run: 10 s gives about 10.5, 13.97, 17.43
        // and 21.
        BestRewardTime = t + 0.5f;
        SecondRewardTime = BestRewardTime * 1.33f;
        ThirdRewardTime = BestRewardTime * 1.66f;
        FourthRewardTime = BestRewardTime * 2;
    }
    // Takes off one second per earlier try, five at most: 18 s on the fourth try counts as 15 s.
    if (nerfed) t -= static_cast<float>(std::min(CurrentNbTry, 5));
    if (t <= PlayerBestTime) PlayerBestTime = t;
    float p = GetTruePourcentWithTime(t);
    platform::Log::Info(fmt::format("True pourcent : {:.2f}", p));
    // On the first try a slow run is lifted to at least 75, and a run within the best time stays
    // below 99, the mark for the third reward. Times in between keep their true percentage.
    if (CurrentNbTry == 0) {
        if (t > ThirdRewardTime) p = platform::Random::Range(75.0f, 78.4f);
        if (t <= BestRewardTime) p = platform::Random::Range(96.0f, 98.8f);
    } else if (CurrentNbTry == 1) {
        // On the second try, a run still slower than the third threshold is lifted only if it
        // beats the previous time.
        if (ThirdRewardTime < t && t < PlayerLastTime) {
            p = platform::Random::Range(75.0f, 77.8f);
        } else if (t <= BestRewardTime) {
            p = platform::Random::Range(std::max(PlayerBestScore, 95.0f), 98.8f);
        }
    } else if (t <= BestRewardTime && t <= PlayerBestTime) {
        p = platform::Random::Range(PlayerBestScore, 99.88f);
    }
    // Set only now, because the second-try rule above still needs the previous run's time.
    PlayerLastTime = t;
    // Stops at the maximum, since overflowing a signed integer is undefined.
    if (CurrentNbTry < INT32_MAX) ++CurrentNbTry;
    PlayerLastPourcent = p;
    platform::Log::Info(fmt::format("Fake pourcent : {:.2f}", p));
    if (p > PlayerBestScore) PlayerBestScore = p;
    return p;
}

int DailyRace::GetNbRewardByPourcent(float pourcent) {
    // Each mark reached adds one reward: 92 passes 75 and 90 and gives 2.
    return (pourcent >= 75 ? 1 : 0) + (pourcent >= 90 ? 1 : 0) + (pourcent >= 99 ? 1 : 0);
}

int DailyRace::GetPointByPourcent(float pourcent) {
    const int points = pourcent >= 99 ? 2000 : pourcent >= 90 ? 400 : pourcent >= 75 ? 300 : 200;
    // Adds in 64 bits so the sum cannot overflow before the cap. The return value is this run's
    // points, uncapped: from 1800, a run worth 400 returns 400 while the total stops at 2000.
    PlayerPoint = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(PlayerPoint) + points, 2000));
    return points;
}

int DailyRace::GetNbRewardByPoint(float points) {
    // The marks apply to the day's total: a 75% run and a 90% run make 300 + 400 = 700, which
    // gives 2 rewards.
    return (points >= 300 ? 1 : 0) + (points >= 700 ? 1 : 0) + (points >= 2000 ? 1 : 0);
}

void DailyRace::SetNbReward(int nb) {
    // The count only rises; a lower number is ignored.
    if (nb > NbSkinGet) NbSkinGet = nb;
}

void DailyRace::TestCalcul() {
    GetTruePourcentWithTime(DebugTime);
}

// Runs the full scoring, so it counts as a try and can raise the best score, unlike TestCalcul,
// which leaves the progress untouched.
void DailyRace::FakeTestCalcul() {
    GetPourcentWithTime(DebugTime, false);
}

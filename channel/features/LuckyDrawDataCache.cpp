/*
 * Keeps the lucky draw's counters in the key-value store, with no copy in memory, so each getter
 * reads the current value. The constructor decides whether a new day has begun, and the counter
 * changes go through AccumulateTime, except for resets to 0. Changes are committed straight away.
 * The points functions are static and work without an instance.
 */
#include "channel/features/LuckyDrawDataCache.h"

#include <algorithm>
#include <limits>

#include "channel/features/StoredCounter.h"
#include "channel/features/StoredDay.h"
#include "platform/store/KeyValueStore.h"

namespace {

platform::KeyValueStore& Store() {
    return platform::KeyValueStore::Current();
}

}  // namespace

LuckyDrawDataCache::LuckyDrawDataCache() {
    // Without a stored date the default lies in 1970, so a first run is treated as a new day and
    // stores today's date.
    const date::local_days stored = StoredDay::Parse(Store().GetString(kMissionDate, "1970-1-1"));
    const date::local_days today = StoredDay::Today();
    _isDateCorrect = today >= stored;
    // The same day keeps the counters. An earlier day, say the 4th against a stored 5th, also
    // leaves counters and date alone, but _isDateCorrect is then false.
    if (today <= stored) return;
    // Draws not used by the end of the day are lost here. The points and the notice flag are not
    // in the list and carry over.
    for (const char* key : {kChallengeCounts, kChallengePerDayTimes, kLeftLuckyDrawTimes, kAccuLuckyDrawTimes}) {
        Store().SetInt(key, 0);
    }
    Store().SetString(kMissionDate, StoredDay::Text(today));
    Store().Commit();
}

int64_t LuckyDrawDataCache::GetChallengeCounts() const {
    return StoredCounter::Read(kChallengeCounts);
}

int64_t LuckyDrawDataCache::GetChallengePerDayTimes() const {
    return StoredCounter::Read(kChallengePerDayTimes);
}

int64_t LuckyDrawDataCache::GetChallengePoints() {
    return StoredCounter::Read(kChallengePoints);
}

int64_t LuckyDrawDataCache::GetLeftLuckyDrawTimes() const {
    return StoredCounter::Read(kLeftLuckyDrawTimes);
}

int64_t LuckyDrawDataCache::GetAccuLuckyDrawTimes() const {
    return StoredCounter::Read(kAccuLuckyDrawTimes);
}

bool LuckyDrawDataCache::NeedNotificateLotteryState() const {
    return StoredCounter::Read(kNeedNotificateLottery) == 1;
}

void LuckyDrawDataCache::SetNeedNotificateLotteryState(bool value) {
    Store().SetInt(kNeedNotificateLottery, value ? 1 : 0);
    Store().Commit();
}

void LuckyDrawDataCache::AccumulateTime(const char* key, bool isPositive, int64_t count) {
    const int64_t current = StoredCounter::Read(key);
    // A negative count becomes 0, so the direction depends on isPositive alone and the overflow
    // test below cannot itself overflow. Taking 50 off a counter at 30 leaves 0.
    count = std::max<int64_t>(count, 0);
    // Counters saturate rather than wrap, and never go below 0.
    const int64_t next =
        isPositive ? (current > std::numeric_limits<int64_t>::max() - count ? std::numeric_limits<int64_t>::max()
                                                                            : current + count)
                   : std::max<int64_t>(current - count, 0);
    Store().SetInt(key, next);
    Store().Commit();
}

void LuckyDrawDataCache::ChallengeWin() {
    AccumulateTime(kChallengeCounts, true, 1);
}

void LuckyDrawDataCache::MissionWin() {
    AccumulateTime(kChallengePerDayTimes, true, 1);
    // Not committed here; the AccumulateTime call that follows commits it together with the earned
    // draw.
    Store().SetInt(kChallengeCounts, 0);
    AccumulateTime(kLeftLuckyDrawTimes, true, 1);
    AccumulateTime(kAccuLuckyDrawTimes, true, 1);
}

void LuckyDrawDataCache::UseLuckyDrawTimes() {
    AccumulateTime(kLeftLuckyDrawTimes, false, 1);
}

void LuckyDrawDataCache::AccuPoints(int64_t count) {
    AccumulateTime(kChallengePoints, true, count);
}

void LuckyDrawDataCache::RefreshPoints(int64_t count) {
    // The smallest int64 has no positive counterpart, so the largest value stands in for it. A
    // count of -30 gives 30, which is then taken off.
    const int64_t off = count == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -count;
    AccumulateTime(kChallengePoints, count >= 0, count >= 0 ? count : off);
}

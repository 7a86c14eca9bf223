#include "channel/features/LuckyDrawDataCache.h"

#include <limits>

#include "channel/features/StoredDay.h"
#include "platform/store/KeyValueStore.h"

namespace {

platform::KeyValueStore& Store() {
    return platform::KeyValueStore::Current();
}

}  // namespace

LuckyDrawDataCache::LuckyDrawDataCache() {
    const date::local_days stored = StoredDay::Parse(Store().GetString(kMissionDate, "1970-1-1"));
    const date::local_days today = StoredDay::Today();
    _isDateCorrect = today >= stored;
    if (today <= stored) return;
    for (const char* key : {kChallengeCounts, kChallengePerDayTimes, kLeftLuckyDrawTimes, kAccuLuckyDrawTimes}) {
        Store().SetInt(key, 0);
    }
    Store().SetString(kMissionDate, StoredDay::Text(today));
    Store().Commit();
}

int64_t LuckyDrawDataCache::GetChallengeCounts() const {
    return Store().GetInt(kChallengeCounts);
}

int64_t LuckyDrawDataCache::GetChallengePerDayTimes() const {
    return Store().GetInt(kChallengePerDayTimes);
}

int64_t LuckyDrawDataCache::GetLeftLuckyDrawTimes() const {
    return Store().GetInt(kLeftLuckyDrawTimes);
}

int64_t LuckyDrawDataCache::GetAccuLuckyDrawTimes() const {
    return Store().GetInt(kAccuLuckyDrawTimes);
}

bool LuckyDrawDataCache::NeedNotificateLotteryState() const {
    return Store().GetInt(kNeedNotificateLottery) == 1;
}

void LuckyDrawDataCache::SetNeedNotificateLotteryState(bool value) {
    Store().SetInt(kNeedNotificateLottery, value ? 1 : 0);
    Store().Commit();
}

void LuckyDrawDataCache::Add(const char* key, int64_t count) {
    const int64_t current = Store().GetInt(key);
    // Counters saturate rather than wrap.
    const int64_t next =
        current > std::numeric_limits<int64_t>::max() - count ? std::numeric_limits<int64_t>::max() : current + count;
    Store().SetInt(key, next);
    Store().Commit();
}

void LuckyDrawDataCache::ChallengeWin() {
    Add(kChallengeCounts, 1);
}

void LuckyDrawDataCache::MissionWin() {
    Add(kChallengePerDayTimes, 1);
    Store().SetInt(kChallengeCounts, 0);
    Add(kLeftLuckyDrawTimes, 1);
    Add(kAccuLuckyDrawTimes, 1);
}

#pragma once
// The lucky draw's counters, kept in the key-value store: classic wins counted toward the current draw task, tasks
// done today, draws earned and left, and the notice flag of a draw waiting. Made by the lucky-draw panel when it is
// created; that is when a new day is noticed and the day's counters start again. A device date earlier than the
// stored day marks the date as not correct, and nothing counts until it is.

#include <cstdint>
#include <string>

class LuckyDrawDataCache {
public:
    static constexpr const char* kChallengeCounts = "ChallengeCounts";
    static constexpr const char* kChallengePerDayTimes = "ChallengePerDayTimes";
    static constexpr const char* kLeftLuckyDrawTimes = "LeftLuckyDrawTimes";
    static constexpr const char* kAccuLuckyDrawTimes = "AccuLuckyDrawTimes";
    static constexpr const char* kMissionDate = "MissionDate";
    static constexpr const char* kNeedNotificateLottery = "NeedNotificateLottery";

    // Compares today with the stored day: a later day resets the day's counters and becomes the stored day.
    LuckyDrawDataCache();

    bool IsDateCorrect() const { return _isDateCorrect; }

    int64_t GetChallengeCounts() const;
    int64_t GetChallengePerDayTimes() const;
    int64_t GetLeftLuckyDrawTimes() const;
    int64_t GetAccuLuckyDrawTimes() const;
    bool NeedNotificateLotteryState() const;
    void SetNeedNotificateLotteryState(bool value);

    // One classic win toward the current task.
    void ChallengeWin();
    // The task is done: its wins start again and one draw is earned.
    void MissionWin();

private:
    static void Add(const char* key, int64_t count);

    bool _isDateCorrect = false;
};

#pragma once
// The lucky draw's counters, kept in the key-value store: classic wins counted toward the current draw task, tasks
// done today, the player's points, draws earned and left, and the notice flag of a draw waiting. Made by the
// lucky-draw panel when it is created; that is when a new day is noticed and the day's counters start again. A
// device date earlier than the stored day marks the date as not correct, and nothing counts until it is. A damaged
// counter reads as 0 (StoredCounter).

#include <cstdint>
#include <string>

class LuckyDrawDataCache {
public:
    static constexpr const char* kChallengeCounts = "ChallengeCounts";
    static constexpr const char* kChallengePerDayTimes = "ChallengePerDayTimes";
    static constexpr const char* kChallengePoints = "ChallengePoints";
    static constexpr const char* kLeftLuckyDrawTimes = "LeftLuckyDrawTimes";
    static constexpr const char* kAccuLuckyDrawTimes = "AccuLuckyDrawTimes";
    static constexpr const char* kMissionDate = "MissionDate";
    static constexpr const char* kNeedNotificateLottery = "NeedNotificateLottery";

    // Compares today with the stored day: a later day resets the day's counters and becomes the stored day.
    LuckyDrawDataCache();

    bool IsDateCorrect() const { return _isDateCorrect; }

    int64_t GetChallengeCounts() const;
    int64_t GetChallengePerDayTimes() const;
    // The points live outside the day: a reply that comes after the panel went still finds them.
    static int64_t GetChallengePoints();
    int64_t GetLeftLuckyDrawTimes() const;
    int64_t GetAccuLuckyDrawTimes() const;
    bool NeedNotificateLotteryState() const;
    void SetNeedNotificateLotteryState(bool value);

    // Adds count to the counter under key (takes it off when isPositive is false), never below 0, and commits.
    static void AccumulateTime(const char* key, bool isPositive, int64_t count);
    // One classic win toward the current task.
    void ChallengeWin();
    // The task is done: its wins start again and one draw is earned.
    void MissionWin();
    // One draw spent.
    void UseLuckyDrawTimes();
    // Points of a draw (0 or more).
    static void AccuPoints(int64_t count);
    // The points moved by count, never below 0.
    static void RefreshPoints(int64_t count);

private:
    bool _isDateCorrect = false;
};

#pragma once
// One daily race (a settings asset under content/resources/DailyRaces/): its track piece, its town, its three reward
// items (a tag, a trail, a skin, by shop id) and its scoring thresholds, with the player's progress on it for the day
// it was last initialised for: the free try, the tries, the wins in a row and the rewards obtained.
//
// Stored in the data cache, never expiring: "SaveDailyRaceCanPlay" + Id (a JSON boolean) and "SaveDailyRaceArray" + Id
// (eight integers: day index, tries, points, best score x 100, rewards got, rewards owned at the day's start, coin
// slots, wins in a row). A stored array whose first eight elements are not all integers reads as the defaults, and
// the three reward counts are kept within 0-3.
//
// The scoring of finish times (percentages and points) is offered but not used by the game flow. The best time of
// the day is not stored, and with a best score above 99.88 the "best score to 99.88" draw runs over a reversed range.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflect/SettingsAsset.h"
#include "platform/reflect/TemplateRef.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class DailyRace : public platform::SettingsAsset {
public:
    static constexpr const char* kCanPlayKey = "SaveDailyRaceCanPlay";
    static constexpr const char* kArrayKey = "SaveDailyRaceArray";
    static constexpr int kRewards = 3;

    static void Reflect(platform::TypeBuilder<DailyRace>& type);

    std::string Id = "0";
    bool DebugMode = false;
    // The shop's town type (Default 1, NewYork 2, ...): the controller's logo is TownType - 2.
    int32_t TownType = 1;
    float PlayerLastTime = 200;
    float PlayerLastPourcent = 50;
    float PlayerBestScore = 0;
    float PlayerBestTime = 0;
    int32_t PlayerPoint = 0;
    int32_t NbRewardGet = 0;
    int32_t NbSkinGet = 0;
    int32_t NbCoinsReward = 0;
    platform::TemplateRef Pattern;
    float BestRewardTime = 20;
    float SecondRewardTime = 25;
    float ThirdRewardTime = 30;
    float FourthRewardTime = 40;
    int32_t CurrentNbTry = 0;
    int32_t DayIndex = -1;
    float DebugTime = 0;
    bool CanPlay = true;
    // Shop ids: the tag, the trail, the skin.
    std::vector<std::string> ShopItems;
    int32_t WinningStreakTime = 0;

    // Loads the stored progress and moves it to the day (a new day resets it); does not save.
    void Init(int dayIndex);
    void SetDay(int dayIndex);
    void Reset();
    void SetCanPlay(bool canPlay) { CanPlay = canPlay; }
    void QuickSave() const;
    void Save() const { QuickSave(); }
    void CheckSave() const;

    float GetTruePourcentWithTime(float playerTime) const;
    float GetPourcentWithTime(float playerTime, bool withNerf);
    static int GetNbRewardByPourcent(float pourcent);
    int GetPointByPourcent(float pourcent);
    static int GetNbRewardByPoint(float points);
    void SetNbReward(int nb);
    void TestCalcul();
    void FakeTestCalcul();

    // Whether reward slot i (0-2) is an item the player owns.
    bool IsRewardUnlocked(int index) const;

private:
    std::string CanPlayKey() const { return kCanPlayKey + Id; }
    std::string ArrayKey() const { return kArrayKey + Id; }
    void LoadDefaults();
};

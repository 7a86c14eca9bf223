#pragma once
// The runner's skills: each skill's stored level index, and the transform, a temporary boost that applies the
// values one level above the player's to the runner's size, its start speed and the follow camera's view. The
// transform is on for a timed use (300 s of device time, its end stored under "NewSkillTimeKey" so it survives a
// restart) or for one race (the video skill popup switches it off at the race's end).
//
// One instance, made on first use on a persistent object "CommonSkillController". Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/race/runners/RunnerSkills.h"
#include "game/race/skills/BaseSkill.h"
#include "game/race/skills/CommonSkillDatas.h"
#include "game/race/skills/SkillPrefs.h"
#include "platform/scene/Ref.h"

class CommonSkillManager : public BaseSkill, public RunnerSkills {
public:
    static constexpr const char* NewSkillTimeKey = "NewSkillTimeKey";
    static constexpr double SkillTotalTimes = 300.0;
    static constexpr const char* kHolderName = "CommonSkillController";

    static CommonSkillManager& Instance();
    // Null until one is made, and once it is destroyed.
    static CommonSkillManager* TryInstance() { return _instance.Get(); }

    // Loads the skill data (logged and empty when the asset is missing or malformed) and the stored levels.
    void Init() override;
    // Replaces the skill data (tests) and reads the stored levels again.
    void SetSkillDatas(std::shared_ptr<CommonSkillDatas> datas);

    // At max level once the level index reaches the number of levels.
    bool IsMaxLevel(CommonSkillsEnum skill) const;
    int32_t MaxLevel(CommonSkillsEnum skill) const;
    // The stored level, as opposed to the level index held in memory.
    int32_t CurrentLevel(CommonSkillsEnum skill) const;
    int32_t CurrentLevelShow(CommonSkillsEnum skill) const;
    float CurrentLevelValue(CommonSkillsEnum skill) const;
    float LevelValue(CommonSkillsEnum skill, int level) const;
    bool IsPercent(CommonSkillsEnum skill) const;
    // -1 at max level.
    int32_t UpgradeLevelCost(CommonSkillsEnum skill) const;
    // The stored level and the level index go up by one.
    void UpgradeLevel(CommonSkillsEnum skill);

    // A timed use: its end stored now + 300 s, then the count-down (the finish action runs at its end).
    void StartUseSkill(std::function<void()> finish);
    void StartUseSkill() { IsUsingSkill = true; }
    void StartCountDown(std::function<void()> finish);
    void StopUseSkill() { IsUsingSkill = false; }
    void SkillTimesUp() { IsUsingSkill = false; }
    // Resumes a timed use that still has time left (after a restart); the seconds left.
    double InitSaveTime(std::function<void()> finish);
    double GetUsingRemainTimes() const;

    // RunnerSkills: with the transform off, scale 1, the speed and the view unchanged.
    void SizeIncrease(platform::Transform& visual) override;
    float MoveSpeed(float speed) override;
    // The start distance plus the size skill's level index itself.
    float CameraDistance(float startDistance) override;
    // The Duration formula at its stored level, transform or not; the seconds unchanged without its table.
    float Duration(float seconds) const;

    void ManualBuild() {}

    bool IsUsingSkill = false;

protected:
    void OnDestroy() override;

private:
    int32_t Level(CommonSkillsEnum skill) const;
    // One level above the player's, but never beyond the last level.
    int32_t TransformLevel(CommonSkillsEnum skill) const;

    inline static platform::Ref<CommonSkillManager> _instance;
    std::shared_ptr<CommonSkillDatas> _commonSkillDatas;
    SkillPrefs _skillPrefs;
    std::map<CommonSkillsEnum, int32_t> DicSkillLevel;
};

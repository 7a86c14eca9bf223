#pragma once
// The skill data of the runner's skills (content/resources/NewCommonSkillDatas.json): one GeneralSkillDatas per
// skill, the first for SizeIncrease and the second for MoveSpeed, and the effect formulas over their values. No
// entry is mapped to Duration.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "game/race/skills/CommonSkillsEnum.h"
#include "game/race/skills/GeneralSkillDatas.h"
#include "platform/reflect/SettingsAsset.h"

namespace platform {
class Transform;
}

class CommonSkillDatas : public platform::SettingsAsset {
public:
    static constexpr const char* kPath = "NewCommonSkillDatas";

    static void Reflect(platform::TypeBuilder<CommonSkillDatas>& type);

    // Runs every entry's Init, then maps the skills to their entries.
    void Init();

    // Forwards to the skill's entry. A skill without one has no levels: MaxLevel 0, values 0, cost -1.
    int32_t MaxLevel(CommonSkillsEnum skill) const;
    float SkillLevelAttribute(CommonSkillsEnum skill, int index) const;
    int32_t UpgradeCost(CommonSkillsEnum skill, int index) const;
    bool IsPercent(CommonSkillsEnum skill) const;
    int32_t ShowLevel(CommonSkillsEnum skill, int index) const;
    bool HasSkill(CommonSkillsEnum skill) const { return DicCommonSkills.count(skill) > 0; }

    // Uniform scale 1 + v/100 (percentage) or 1 + v at the index.
    void SizeIncrease(platform::Transform& transform, int index) const;
    float SizeScale(int index) const;
    // speed × (1 + v/100) (percentage) or speed + v.
    float MoveSpeed(float speed, int index) const;
    // seconds + seconds × v × 0.01 (percentage) or seconds + seconds × v; the seconds unchanged without a table.
    float Duration(float seconds, int index) const;

    std::vector<::GeneralSkillDatas> GeneralSkillDatas;
    // Skill to its position in GeneralSkillDatas.
    std::map<CommonSkillsEnum, size_t> DicCommonSkills;

private:
    const ::GeneralSkillDatas* Entry(CommonSkillsEnum skill) const;
};

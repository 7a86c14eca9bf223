#pragma once
// The authored levels of one skill: either rows written in the settings file (SkillValues, position = level index)
// or a tab-separated table under the content folder (TextAsset, with IsReadFromTxt set), loaded into DicSkillValues.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/race/skills/SkillDataContent.h"

namespace platform {
template <class T>
class TypeBuilder;
}

struct SkillValues {
    int32_t Level = 0;
    int32_t UpgradeCost = 0;
    float SkillAttribute = 0;
    bool IsPercent = false;

    static void Reflect(platform::TypeBuilder<SkillValues>& type);
};

class SkillDatas {
public:
    static void Reflect(platform::TypeBuilder<SkillDatas>& type);

    bool IsReadFromTxt = false;
    // The table's path under the content folder ("tables/SkillSizeIncrease.txt"); empty for none.
    std::string TextAsset;
    std::vector<::SkillValues> SkillValues;
    std::map<int, SkillDataContent> DicSkillValues;
};

#pragma once
// Skill tables for the skill tests: a skill in text mode over rows written after the table's header.

#include <string>

#include "game/race/skills/GeneralSkillDatas.h"
#include "game/race/skills/ReadDataFromCsv.h"

namespace skilltest {

inline const std::string kHeader = "ID\tLevel\tUpgradeCost\tSkillAttribute\tIsPercent\n";

inline GeneralSkillDatas TextSkill(const std::string& rows) {
    GeneralSkillDatas skill;
    skill.IsReadFromTxt = true;
    skill.DicSkillValues = ReadDataFromCsv::ReadDateTableToDic<SkillDataContent>("test.txt", kHeader + rows);
    return skill;
}

}  // namespace skilltest

#pragma once
// One row of a skill table: ID, the level shown, the coins to reach the next level, the skill's value at this
// level and whether that value is a percentage ("1").

#include <cstdint>
#include <string>
#include <vector>

#include "game/race/skills/BaseDataContent.h"

class SkillDataContent : public BaseDataContent {
public:
    int32_t Level = 0;
    int32_t UpgradeCost = 0;
    float SkillAttribute = 0;
    bool IsPercent = false;

    // Numbers are written with a dot whatever the locale; a row of fewer than five cells is a data error.
    void GetFromTxtData(const std::vector<std::string>& row) override;
};

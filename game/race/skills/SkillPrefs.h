#pragma once
// The player's level index per skill, stored in the key-value store as an integer under "Level_" + the skill's
// name; 0 (the first row) when nothing is stored. A stored value below 0 (a corrupted store) reads as 0.

#include <cstdint>
#include <string>

#include "game/race/skills/CommonSkillsEnum.h"

class SkillPrefs {
public:
    static constexpr int32_t DEFAULT_LEVEL = 0;

    static std::string Key(CommonSkillsEnum skill) { return "Level_" + SkillEnumName(skill); }

    int32_t GetLevel(CommonSkillsEnum skill) const;
    // Stores the level plus 1.
    void UpgradeLevel(CommonSkillsEnum skill);
};

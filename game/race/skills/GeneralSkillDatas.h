#pragma once
// One skill's level queries over its authored levels (SkillDatas): the number of levels, and each level index's
// value, upgrade cost and shown level number. In text mode (IsReadFromTxt) a level index is a row ID of the table.

#include <cstdint>

#include "game/race/skills/SkillDatas.h"

class GeneralSkillDatas : public SkillDatas {
public:
    static void Reflect(platform::TypeBuilder<GeneralSkillDatas>& type);

    virtual ~GeneralSkillDatas() = default;

    // Text mode: loads the table from the content folder; without one, logs "TextAsset is null" and stays empty.
    // A malformed table throws TableDataError naming the file, the row and the column.
    virtual void Init();
    virtual int32_t MaxLevel() const;
    // The value at the index; 0 with the log line "index was outside SkillValues" when the index has no level.
    virtual float GetCurrentLevelValue(int index) const;
    // -1 at or beyond the last level (and for an index without a level).
    virtual int32_t UpgradeSkillCost(int index) const;
    // Text mode: the row with ID 1, else the first row; false without levels.
    virtual bool IsPercent() const;
    // The shown level number; 0 for an index without a level.
    virtual int32_t ShowLevel(int index) const;

private:
    // The level at the index, or null.
    const SkillDataContent* TextRow(int index) const;
    const ::SkillValues* ArrayRow(int index) const;
};

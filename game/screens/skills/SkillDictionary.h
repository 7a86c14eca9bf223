#pragma once
// The skill popups' map from skill to its row, as scene files write it: two parallel lists, paired up to the
// length of the shorter one.

#include <map>
#include <vector>

#include "game/race/skills/CommonSkillsEnum.h"
#include "game/screens/skills/SkillItem.h"
#include "platform/scene/Ref.h"

struct SkillDictionary {
    std::vector<CommonSkillsEnum> _keys;
    std::vector<platform::Ref<SkillItem>> _values;

    static void Reflect(platform::TypeBuilder<SkillDictionary>& type);

    // The rows that still exist, by skill (a later repeat of a skill replaces the earlier).
    std::map<CommonSkillsEnum, SkillItem*> Items() const;
    // Every row: Init with its skill and the upgrade action, then Show.
    void InitAndShow(const std::function<void()>& upgradeHandler) const;
    void ShowAll() const;
};

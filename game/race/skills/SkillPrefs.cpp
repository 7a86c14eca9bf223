/*
 * Reads and raises the stored level of a skill, going to the key-value store on each call.
 */
#include "game/race/skills/SkillPrefs.h"

#include <algorithm>
#include <limits>

#include "platform/store/KeyValueStore.h"

int32_t SkillPrefs::GetLevel(CommonSkillsEnum skill) const {
    const int64_t stored = platform::KeyValueStore::Current().GetInt(Key(skill), DEFAULT_LEVEL);
    // The upper limit stops one short of the int32_t maximum, leaving room for UpgradeLevel's plus
    // one.
    return static_cast<int32_t>(std::clamp<int64_t>(stored, 0, std::numeric_limits<int32_t>::max() - 1));
}

void SkillPrefs::UpgradeLevel(CommonSkillsEnum skill) {
    platform::KeyValueStore::Current().SetInt(Key(skill), static_cast<int64_t>(GetLevel(skill)) + 1);
}

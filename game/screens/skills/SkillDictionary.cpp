/*
 * Turns the two parallel lists a scene stores into a map of live rows, rebuilt for each pass, so a
 * row destroyed since the last one is skipped.
 */
#include "game/screens/skills/SkillDictionary.h"

#include <algorithm>

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_STRUCT(SkillDictionary);

void SkillDictionary::Reflect(platform::TypeBuilder<SkillDictionary>& type) {
    type.Field("_keys", &SkillDictionary::_keys).Field("_values", &SkillDictionary::_values);
}

std::map<CommonSkillsEnum, SkillItem*> SkillDictionary::Items() const {
    std::map<CommonSkillsEnum, SkillItem*> items;
    const size_t count = std::min(_keys.size(), _values.size());
    for (size_t i = 0; i < count; ++i) {
        // A row that is gone is never stored, so it can't replace an earlier live row of the same
        // skill.
        if (SkillItem* item = _values[i].Get()) items[_keys[i]] = item;
    }
    return items;
}

void SkillDictionary::InitAndShow(const std::function<void()>& upgradeHandler) const {
    for (const auto& [skill, item] : Items()) {
        item->Init(skill, upgradeHandler);
        item->Show();
    }
}

void SkillDictionary::ShowAll() const {
    for (const auto& [skill, item] : Items()) item->Show();
}

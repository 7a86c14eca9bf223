/*
 * Turns the level tables of the skills into gameplay numbers. Init has to run first: it prepares
 * the entries and records which position holds which skill, and the forwarding queries then find
 * their table through Entry. The effect methods fetch the value at a level index and apply it as a
 * percentage or as a plain amount, whichever the entry's flag says.
 */
#include "game/race/skills/CommonSkillDatas.h"

#include <glm/vec3.hpp>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

SKYDASH_REGISTER_ASSET(CommonSkillDatas);

void CommonSkillDatas::Reflect(platform::TypeBuilder<CommonSkillDatas>& type) {
    type.Field("GeneralSkillDatas", &CommonSkillDatas::GeneralSkillDatas);
}

void CommonSkillDatas::Init() {
    // Cleared first, so a second Init cannot keep a mapping to an entry that has since gone.
    DicCommonSkills.clear();
    for (::GeneralSkillDatas& entry : GeneralSkillDatas) entry.Init();
    if (!GeneralSkillDatas.empty()) DicCommonSkills[CommonSkillsEnum::SizeIncrease] = 0;
    if (GeneralSkillDatas.size() > 1) DicCommonSkills[CommonSkillsEnum::MoveSpeed] = 1;
}

const GeneralSkillDatas* CommonSkillDatas::Entry(CommonSkillsEnum skill) const {
    const auto found = DicCommonSkills.find(skill);
    // The position is checked as well as the key, because the vector is public and may have shrunk
    // since Init.
    return found == DicCommonSkills.end() || found->second >= GeneralSkillDatas.size()
               ? nullptr
               : &GeneralSkillDatas[found->second];
}

int32_t CommonSkillDatas::MaxLevel(CommonSkillsEnum skill) const {
    const ::GeneralSkillDatas* entry = Entry(skill);
    return entry ? entry->MaxLevel() : 0;
}

float CommonSkillDatas::SkillLevelAttribute(CommonSkillsEnum skill, int index) const {
    const ::GeneralSkillDatas* entry = Entry(skill);
    return entry ? entry->GetCurrentLevelValue(index) : 0;
}

int32_t CommonSkillDatas::UpgradeCost(CommonSkillsEnum skill, int index) const {
    const ::GeneralSkillDatas* entry = Entry(skill);
    return entry ? entry->UpgradeSkillCost(index) : -1;
}

bool CommonSkillDatas::IsPercent(CommonSkillsEnum skill) const {
    const ::GeneralSkillDatas* entry = Entry(skill);
    return entry && entry->IsPercent();
}

int32_t CommonSkillDatas::ShowLevel(CommonSkillsEnum skill, int index) const {
    const ::GeneralSkillDatas* entry = Entry(skill);
    return entry ? entry->ShowLevel(index) : 0;
}

float CommonSkillDatas::SizeScale(int index) const {
    const float v = SkillLevelAttribute(CommonSkillsEnum::SizeIncrease, index);
    // A value of 20 marked as a percentage and a plain 0.2 both give 1.2. Without an entry v is 0
    // and the scale stays 1.
    return IsPercent(CommonSkillsEnum::SizeIncrease) ? 1 + v / 100 : 1 + v;
}

void CommonSkillDatas::SizeIncrease(platform::Transform& transform, int index) const {
    transform.SetLocalScale(glm::vec3(SizeScale(index)));
}

float CommonSkillDatas::MoveSpeed(float speed, int index) const {
    const float v = SkillLevelAttribute(CommonSkillsEnum::MoveSpeed, index);
    return IsPercent(CommonSkillsEnum::MoveSpeed) ? speed * (1 + v / 100) : speed + v;
}

float CommonSkillDatas::Duration(float seconds, int index) const {
    if (!HasSkill(CommonSkillsEnum::Duration)) return seconds;
    const float v = SkillLevelAttribute(CommonSkillsEnum::Duration, index);
    // For 10 seconds, 50 as a percentage and a plain 0.5 both give 15: the plain value is a
    // fraction of the time here, while MoveSpeed adds it as it stands.
    return IsPercent(CommonSkillsEnum::Duration) ? seconds + seconds * v * 0.01f : seconds + seconds * v;
}

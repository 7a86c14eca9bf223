#pragma once
// The runner's levelled skills. Their names are part of the stored level keys ("Level_SizeIncrease").

#include <string>

#include "platform/reflect/EnumNames.h"

enum class CommonSkillsEnum { SizeIncrease = 0, MoveSpeed = 1, Duration = 2 };

template <>
struct platform::EnumNames<CommonSkillsEnum> {
    static constexpr platform::EnumEntry<CommonSkillsEnum> Entries[] = {
        {CommonSkillsEnum::SizeIncrease, "SizeIncrease"},
        {CommonSkillsEnum::MoveSpeed, "MoveSpeed"},
        {CommonSkillsEnum::Duration, "Duration"}};
};

inline std::string SkillEnumName(CommonSkillsEnum skill) {
    return std::string(platform::EnumName(skill));
}

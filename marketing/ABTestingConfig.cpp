/*
 * Names a test's groups by position and lists the fields of a test, its groups and its finish
 * settings for the reflection layer. The lists are written by hand, so a new member is described
 * there only once it is added to its chain.
 */
#include "marketing/ABTestingConfig.h"

#include <algorithm>

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_STRUCT(ABTestingConfig);
SKYDASH_REGISTER_STRUCT(ABTestingConfig::Group);
SKYDASH_REGISTER_STRUCT(ABTestingConfig::FinishedConfig);

// The weight is stored as given, even a negative one.
ABTestingConfig::Group::Group(int abTestingConfigGroupsIndex, int32_t probability)
    : groupName(GetGroupKey(abTestingConfigGroupsIndex)), probability(probability) {}

std::string ABTestingConfig::Group::GetGroupKey(int index) {
    static constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Without this clamp an index of -3 would read before the letters. Positions 26 and 27 both
    // give "OTHER", so their names don't tell them apart.
    index = std::max(index, 0);
    if (index >= 26) return "OTHER";
    return std::string(1, kLetters[index]);
}

void ABTestingConfig::Group::Reflect(platform::TypeBuilder<Group>& type) {
    type.Field("groupName", &Group::groupName).Field("probability", &Group::probability);
}

void ABTestingConfig::FinishedConfig::Reflect(platform::TypeBuilder<FinishedConfig>& type) {
    type.Field("isABTestFinished", &FinishedConfig::isABTestFinished)
        .Field("keepTheirGroups", &FinishedConfig::keepTheirGroups)
        .Field("indexKeepedGroup", &FinishedConfig::indexKeepedGroup);
}

void ABTestingConfig::Reflect(platform::TypeBuilder<ABTestingConfig>& type) {
    type.Field("ABTestName", &ABTestingConfig::ABTestName)
        .Field("groups", &ABTestingConfig::groups)
        .Field("forceGroupToOldUser", &ABTestingConfig::forceGroupToOldUser)
        .Field("indexOldUserGroup", &ABTestingConfig::indexOldUserGroup)
        .Field("finishedConfig", &ABTestingConfig::finishedConfig);
}

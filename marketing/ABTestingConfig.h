#pragma once
// One A/B test as the game's designer defines it: its name, its groups with their relative weights, the group old
// players are sent to, and what happens once the test is finished (everyone keeps their group, or everyone moves to
// one group). Positions of groups are 1-based in the settings, 0 meaning none chosen.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
template <class T>
class TypeBuilder;
}

class ABTestingConfig {
public:
    class Group {
    public:
        Group() = default;
        // Named after its position: "A" for 0, "B" for 1, ...
        Group(int abTestingConfigGroupsIndex, int32_t probability);

        std::string groupName;
        // A relative weight; a negative one counts as 0.
        int32_t probability = 0;

        // "A" to "Z" for 0 to 25 (below 0 counts as 0), "OTHER" from 26 on.
        static std::string GetGroupKey(int index);
        static void Reflect(platform::TypeBuilder<Group>& type);
    };

    class FinishedConfig {
    public:
        bool isABTestFinished = false;
        bool keepTheirGroups = false;
        int32_t indexKeepedGroup = 0;

        static void Reflect(platform::TypeBuilder<FinishedConfig>& type);
    };

    std::string ABTestName;
    std::vector<Group> groups;
    bool forceGroupToOldUser = false;
    int32_t indexOldUserGroup = 0;
    FinishedConfig finishedConfig;

    static void Reflect(platform::TypeBuilder<ABTestingConfig>& type);
};

#pragma once
// The A/B tests of the game: a player's group in a test is drawn once by weight, kept on the device under
// "AB_GROUP_" + the test's name (for good, but not through a logout, after which the next GetGroup draws again),
// reported once as the game-play event "ab <test> <group>", and answered from the kept value afterwards. Old players
// (not in their first session) can be sent to a fixed group; a finished test either keeps everyone's group or moves
// everyone to one group.
//
// Draws come from a stream of this run seeded from the run's seed, so a seed repeats them, and they take nothing
// from the process-wide stream the races draw from. A misconfigured test (no weight to draw from, a wrong old-player
// group) throws std::runtime_error from GetGroup; callers that read several tests catch it per test.

#include <optional>
#include <string>
#include <vector>

#include "core/class/EngineSingleton.h"
#include "marketing/ABTestingConfig.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class ABTesting : public Orvane::Tools::Class::EngineSingleton<ABTesting> {
public:
    static constexpr const char* kKeyPrefix = "AB_GROUP_";

    std::vector<ABTestingConfig> ABTestingConfigs;

    static void Reflect(platform::TypeBuilder<ABTesting>& type);

    // The player's group in the test, drawn and kept on first use; none for an unknown test, for a finished test
    // without a group to give, or when the draw gives nothing.
    std::optional<std::string> GetGroup(const std::string& abTestName);
    // The kept group, "" when none (a kept value that is not a text counts as none, with a warning).
    static std::string GetABGroupDataCache(const std::string& abTestName);
    static std::string GetABDataCacheKey(const std::string& abTestName);
    // Keeps the named group of the test as the player's and returns it; a group the test does not have removes the
    // kept one and gives none; an unknown test gives none and changes nothing. No event is sent.
    std::optional<ABTestingConfig::Group> SetMyGroup(const std::string& abTestName, const std::string& groupName);
    // Does nothing when another instance is the singleton; otherwise activates this object and validates the tests.
    void Init();

    // The first test of the name, or null.
    ABTestingConfig* FindTest(const std::string& abTestName);
    // Logs every test whose settings lack a choice they need; changes nothing.
    void Validate() const;

protected:
    void OnCreate() override;

private:
    static void Keep(const std::string& abTestName, const std::string& groupName);
    std::optional<std::string> Draw(const ABTestingConfig& test);
};

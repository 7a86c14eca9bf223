#pragma once
// The bots' nicknames: a fixed table of 292 entries, handed out ten a race from a shuffled copy so that no entry
// comes twice before the table has been used up and shuffled again. The race director prepares it at its
// initialisation and names its bots before each race.
//
// The shuffles draw from one generator per run (the host's), seeded from the process-wide generator, so a run with a
// given seed names its bots the same way every time.

#include <cstdint>
#include <string>
#include <vector>

#include "game/race/common/RaceNames.h"
#include "platform/loop/Host.h"
#include "platform/random/RandomGenerator.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

class NameController : public platform::Behaviour, public RaceNames {
public:
    static void Reflect(platform::TypeBuilder<NameController>& type);

    // Names handed out per race.
    static constexpr size_t kNamesPerRace = 10;

    NameController();

    void Init() override;
    std::vector<std::string> GetEnemyNames() override;
    // Fisher-Yates, in place, with the run's generator.
    static void Shuffle(std::vector<std::string>& list);

    const std::vector<std::string>& GetNameList() const { return _nameList; }
    const std::vector<std::string>& GetNameAvailable() const { return _nameAvailable; }

private:
    // The run's generator: one per host, made on first use.
    class Generator : public platform::HostService {
    public:
        explicit Generator(platform::Host&) {}
        platform::RandomGenerator random;
    };
    static platform::RandomGenerator& Rng();

    void Refill();

    std::vector<std::string> _nameList;       ///< the nickname table, in its fixed order
    std::vector<std::string> _nameAvailable;  ///< the shuffled names not handed out yet
};

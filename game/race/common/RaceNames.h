#pragma once
// Where the bots' nicknames come from (the name controller implements it).

#include <string>
#include <vector>

class RaceNames {
public:
    virtual ~RaceNames() = default;

    // Prepares the names (once, at the race director's initialisation).
    virtual void Init() = 0;
    // The names of the next race's bots.
    virtual std::vector<std::string> GetEnemyNames() = 0;
};

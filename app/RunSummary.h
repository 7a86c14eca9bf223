#pragma once
// The summary that ends `skydash play`: a line of what the races came to, the stage the store holds, the frames and
// the virtual time, one field after another ("name value", comma-separated, so that a field is added in one place);
// then the date and day the game's clock used (so that --device-time and --clock-header can be seen to act), a line
// of its own since without those options it follows the system's clock and differs from run to run.

#include <cstdint>
#include <optional>
#include <string>

#include "app/RaceSession.h"

namespace app {

struct RunFacts {
    RaceSession::Tally races;
    int stage = 0;
    bool progressKept = true;         // false: the run played on a copy of the store
    std::optional<std::string> date;  // the game clock's live date-time; empty before it has settled
    int day = 0;                      // the game clock's day index
    int64_t frames = 0;
    double virtualSeconds = 0;
};

// The game clock's side of the facts, read while the run's host lives.
void ReadGameClock(RunFacts& facts);

std::string SummaryLine(const RunFacts& facts);
std::string ClockLine(const RunFacts& facts);

}  // namespace app

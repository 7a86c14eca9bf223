/*
 * Turns the facts of a run into its two closing lines of text. ReadGameClock fills in the clock's
 * part of a RunFacts, and SummaryLine and ClockLine then only format what the record holds, so the
 * clock has to be read before ClockLine is asked for its text.
 */
#include "app/RunSummary.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "game/race/economy/Clock.h"

namespace app {

// Leaves date empty when the clock is not initialised, which ClockLine takes as the sign to print
// a dash for the day too.
void ReadGameClock(RunFacts& facts) {
    if (!Clock::isInit()) return;
    facts.date = date::format("%F %T %A", std::chrono::floor<std::chrono::seconds>(Clock::GetLiveDate()));
    facts.day = Clock::GetDayIndex();
}

std::string SummaryLine(const RunFacts& facts) {
    const RaceSession::Tally& races = facts.races;
    std::vector<std::string> fields;
    fields.push_back(fmt::format("races ended {}", races.ended));
    fields.push_back(fmt::format("started {}", races.started));
    fields.push_back(fmt::format("wins {}", races.wins));
    fields.push_back(races.results.empty() ? "places -" : fmt::format("places {}", fmt::join(races.results, " ")));
    // With no places there is nothing to divide by and min_element would return end(), so both
    // fields show a dash.
    if (races.places.empty()) {
        fields.push_back("mean place -");
        fields.push_back("best place -");
    } else {
        // Starting from 0.0 makes the sum a double: places 1, 2 and 2 give 5 / 3, shown as 1.67,
        // with best place 1.
        const double sum = std::accumulate(races.places.begin(), races.places.end(), 0.0);
        fields.push_back(fmt::format("mean place {:.2f}", sum / static_cast<double>(races.places.size())));
        fields.push_back(fmt::format("best place {}", *std::min_element(races.places.begin(), races.places.end())));
    }
    fields.push_back(fmt::format("time-outs {}", races.timeOuts));
    fields.push_back(fmt::format("stage {}", facts.stage));
    if (!facts.progressKept) fields.push_back("progress not kept");
    fields.push_back(fmt::format("frames {}", facts.frames));
    fields.push_back(fmt::format("virtual {:.2f} s", facts.virtualSeconds));
    return fmt::format("summary: {}", fmt::join(fields, ", "));
}

std::string ClockLine(const RunFacts& facts) {
    return facts.date ? fmt::format("clock: date {}, day {}", *facts.date, facts.day) : "clock: date -, day -";
}

}  // namespace app

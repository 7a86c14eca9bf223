#pragma once
// Reading what `skydash play` prints, for the tests that run the program.

#include <sstream>
#include <string>

namespace apptest {

// The output without the lines that name the data folder, time the run on the wall clock or give the date the system
// clock lent it: what the same seed and options must repeat.
inline std::string Repeatable(const std::string& out) {
    std::string kept;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("start:", 0) == 0 || line.rfind("clock:", 0) == 0 || line.rfind("wall:", 0) == 0) continue;
        kept += line + '\n';
    }
    return kept;
}

}  // namespace apptest

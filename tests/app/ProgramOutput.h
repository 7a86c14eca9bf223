#pragma once
// Reading what `skydash play` prints, for the tests that run the program.

#include <sstream>
#include <string>

namespace apptest {

// The frames a run spends in the splash (6 s) and the loading scene: the game scene has loaded at the end of this
// frame, and its first frame is the next. Its virtual time, as the run's lines stamp it.
constexpr int kBootFrames = 472;
constexpr double kBootSeconds = kBootFrames / 60.0;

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

// A number of frames counted from the game scene's first frame, as a --frames argument counts them (from the start).
inline std::string GameFrames(int frames) {
    return std::to_string(kBootFrames + frames);
}

}  // namespace apptest

#pragma once
// Runs a program to its end with arguments (no shell) and gives back its exit code and what it printed; for the
// scenario tests that play `skydash` end to end.

#include <string>
#include <vector>

namespace platform::testing {

struct ProgramResult {
    int exitCode = -1;  // -1 when it was killed by a signal
    std::string out;
    std::string err;
};

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args);

// The skydash program the tests were built with (from the SKYDASH_BINARY environment variable).
std::string SkydashBinary();

}  // namespace platform::testing

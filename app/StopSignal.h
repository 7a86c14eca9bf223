#pragma once
// Ctrl-C (INT) and TERM as a request to stop: the run ends at the end of its frame, with its store committed and its
// summary printed, instead of the process dying mid-frame. A second signal of the same kind ends it at once.

namespace app {

class StopSignal {
public:
    // The exit code of a run stopped this way, as a shell reports a process ended by Ctrl-C.
    static constexpr int kExitCode = 130;

    // Catches INT and TERM from now on.
    static void Install();
    static bool Requested();
};

}  // namespace app

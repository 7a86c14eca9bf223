#pragma once
// The command line of the skydash program: a command ("play") and its options, checked up front so that a bad
// argument is refused with a clear message before anything starts.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/DeviceClock.h"

namespace app {

struct PlayOptions {
    std::optional<int64_t> frames;  // stop after this many frames
    std::optional<double> seconds;  // stop after this much virtual time
    std::string dataDir;            // empty: the default data folder
    std::optional<uint64_t> seed;   // the global random generator's seed
    bool realtime = false;          // pace frames to the wall clock
    std::string device;             // device profile file; empty: the shipped default profile
    // The date header the trusted clock receives instead of asking the network.
    std::optional<std::string> clockHeader;
    // Where the device clock starts (ISO 8601 with its offset); empty: the system's now.
    std::optional<platform::DeviceClock::Instant> deviceTime;

    // How the race goes: how many races, from which stage, in which mode.
    int races = 1;
    std::optional<int> stage;  // empty: the stage the data folder has saved
    // With a stage given: play on the data folder's store itself rather than on a copy of it, keeping what the run
    // saves; false: the saved progress stays as it was.
    bool keepProgress = false;
    enum class Mode { Normal, Eagle, Chick, Daily };
    Mode mode = Mode::Normal;
    // The prize edition: the lucky draw, its notices and the bullet screen (the game controller's IsVessaVersion).
    bool prizeEdition = false;
    // A race that has not ended after this much virtual time fails the run.
    double maxSeconds = 600;
    std::string input;   // a script of input events by time, replacing the autopilot; empty: the autopilot
    bool trace = false;  // one line per runner state change, loading step and statistics event
    // A scene of the build list to start in place of the splash (sample and test scenes); empty: the splash, which
    // goes on to the game.
    std::string scene;
    // A script of developer-console actions by time, played beside the run; empty: none.
    std::string console;
};

struct CommandLine {
    enum class Command { Play, Help };
    Command command = Command::Help;
    PlayOptions play;
};

// Thrown for arguments that cannot be used; the message says which and why.
class CommandLineError : public std::exception {
public:
    explicit CommandLineError(std::string message) : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// The line an argument error prints: its reason and where the options are explained.
std::string ArgumentErrorLine(const std::string& reason);

}  // namespace app

#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace app {
namespace {

template <typename T>
T ParseNumber(const std::string& option, const std::string& text, T minimum) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) throw CommandLineError(option + " takes a number, not '" + text + "'");
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) throw CommandLineError(option + " takes a finite number, not '" + text + "'");
    }
    if (value < minimum) throw CommandLineError(option + " must be at least " + std::to_string(minimum));
    return value;
}

// ISO 8601 with "Z" or an offset, so that the instant does not depend on the device's zone.
platform::DeviceClock::Instant ParseDeviceTime(const std::string& text) {
    static const auto parse = [](const char* zone, const std::string& value) {
        platform::DeviceClock clock;
        clock.SetTimeZone(zone);
        return clock.ParseIso(value);
    };
    // A text without an offset is local time and reads differently in two zones.
    const auto inUtc = parse("UTC", text);
    if (!inUtc || inUtc != parse("Pacific/Kiritimati", text))
        throw CommandLineError("--device-time takes an ISO 8601 date-time with its offset, not '" + text + "'");
    return *inUtc;
}

struct OptionSpec {
    bool takesValue;
    std::function<void(PlayOptions&, const std::string&)> apply;
};

const std::map<std::string, OptionSpec>& PlayOptionSpecs() {
    static const std::map<std::string, OptionSpec> specs = {
        {"--frames",
         {true, [](PlayOptions& o, const std::string& v) { o.frames = ParseNumber<int64_t>("--frames", v, 1); }}},
        {"--seconds",
         {true, [](PlayOptions& o, const std::string& v) { o.seconds = ParseNumber<double>("--seconds", v, 0.0); }}},
        {"--data-dir",
         {true,
          [](PlayOptions& o, const std::string& v) {
              if (v.empty()) throw CommandLineError("--data-dir takes a folder");
              o.dataDir = v;
          }}},
        {"--seed",
         {true, [](PlayOptions& o, const std::string& v) { o.seed = ParseNumber<uint64_t>("--seed", v, 0); }}},
        {"--realtime", {false, [](PlayOptions& o, const std::string&) { o.realtime = true; }}},
        {"--device",
         {true,
          [](PlayOptions& o, const std::string& v) {
              if (v.empty()) throw CommandLineError("--device takes a file");
              o.device = v;
          }}},
        {"--clock-header", {true, [](PlayOptions& o, const std::string& v) { o.clockHeader = v; }}},
        {"--device-time", {true, [](PlayOptions& o, const std::string& v) { o.deviceTime = ParseDeviceTime(v); }}},
    };
    return specs;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    if (args.empty()) throw CommandLineError("a command is needed");
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help") return result;
    if (command != "play") throw CommandLineError("unknown command '" + command + "'");
    result.command = CommandLine::Command::Play;

    for (size_t i = 1; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        if (name == "--help" || name == "-h") {
            result.command = CommandLine::Command::Help;
            return result;
        }
        auto spec = PlayOptionSpecs().find(name);
        if (spec == PlayOptionSpecs().end()) throw CommandLineError("unknown option '" + name + "'");
        if (spec->second.takesValue && !inlineValue) {
            if (i + 1 >= args.size()) throw CommandLineError(name + " needs a value");
            value = args[++i];
        } else if (!spec->second.takesValue && inlineValue) {
            throw CommandLineError(name + " takes no value");
        }
        spec->second.apply(result.play, value);
    }
    return result;
}

std::string UsageText() {
    return "usage: skydash play [options]\n"
           "\n"
           "Plays the game headless on a virtual clock.\n"
           "\n"
           "options:\n"
           "  --frames N        stop after N frames\n"
           "  --seconds S       stop after S seconds of virtual time\n"
           "  --data-dir DIR    the writable data folder (default: $XDG_DATA_HOME/skydash)\n"
           "  --seed N          seed of the random generator (default: drawn at start)\n"
           "  --realtime        pace frames to the wall clock\n"
           "  --device FILE     the device profile: channel, configuration, advert answers (default: the shipped one)\n"
           "  --device-time ISO where the device clock starts, ISO 8601 with its offset (default: now)\n"
           "  --clock-header TEXT  the date header the trusted clock receives instead of asking the network\n"
           "  --help            this text\n"
           "\n"
           "exit codes: 0 the run completed, 1 an error, 2 bad arguments\n";
}

}  // namespace app

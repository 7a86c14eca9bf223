/*
 * Turns the program's arguments into a CommandLine, or throws CommandLineError with a message that
 * names the option and what it accepts. ParseCommandLine walks the arguments, looks each name up
 * in the table from PlayOptionSpecs, and hands the value to that entry's apply, which checks it
 * and writes it into PlayOptions. Values are thus checked one at a time in the order given, and
 * the first bad one ends the parse; the one rule that spans two options is checked after the loop.
 * UsageText and ArgumentErrorLine only build text and leave the printing to the caller.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>

#include "game/race/economy/Clock.h"

namespace app {
namespace {

// Digits with an optional minus sign: a number, even when it does not fit the option's type.
bool LooksLikeInteger(const std::string& text) {
    // rfind with position 0 tests for a leading minus. "-5" passes, while "-" and the empty text
    // fail because no digit is left after the sign, and "+5" fails on the plus.
    const size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
    return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

// The minimum is inclusive. Integers get a message with the range that fits, floating-point values
// one with the lower bound, and text that is no number at all gets the same message for both.
template <typename T>
T ParseNumber(const std::string& option, const std::string& text, T minimum) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and skips no leading spaces. It stops at the first character
    // that does not fit, so "12x" yields 12 with ptr short of the end; that is why ptr is compared
    // with end below.
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if constexpr (std::is_integral_v<T>) {
        // Out of range, whether for the type or for the option: the message says what fits.
        const bool number = LooksLikeInteger(text);
        // With "--races 0" the value parses but lies under the minimum of 1, giving "--races takes
        // 1 to 2147483647, not '0'". A number too large for the type fails through error instead,
        // and so does "-1" for the unsigned seed, where from_chars accepts no minus sign. Text
        // such as "0x" is not a number and falls through to the next check.
        if (number && (error != std::errc() || value < minimum))
            throw CommandLineError(
                fmt::format("{} takes {} to {}, not '{}'", option, minimum, std::numeric_limits<T>::max(), text));
    }
    if (error != std::errc() || ptr != end) throw CommandLineError(option + " takes a number, not '" + text + "'");
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also reads "inf" and "nan". A NaN would slip past the minimum test below, as
        // every ordered comparison with it is false, so this check has to come first.
        if (!std::isfinite(value)) throw CommandLineError(option + " takes a finite number, not '" + text + "'");
        if (value < minimum) throw CommandLineError(fmt::format("{} must be at least {}", option, minimum));
    }
    return value;
}

// An option that names a file, refused up front when it names a folder (which would otherwise read as empty).
std::string FileOption(const std::string& option, const std::string& value) {
    if (value.empty()) throw CommandLineError(option + " takes a file");
    std::error_code ec;
    // The error_code overload reports trouble without throwing. A path that does not exist is not
    // a folder, so it passes here; whether the file can be read is left to whoever opens it.
    if (std::filesystem::is_directory(value, ec))
        throw CommandLineError(option + " takes a file, and " + value + " is a folder");
    return value;
}

// The header the trusted clock would refuse is refused here; an empty one stands for "no date": the device clock.
std::string ClockHeader(const std::string& value) {
    // The parsed date is used only as a test; the option keeps the text itself.
    if (!value.empty() && !Clock::ParseHttpDate(value))
        throw CommandLineError("--clock-header takes an HTTP date such as 'Wed, 01 Jul 2026 12:00:00 GMT', not '" +
                               value + "'");
    return value;
}

// ISO 8601 with "Z" or an offset, so that the instant does not depend on the device's zone.
platform::DeviceClock::Instant ParseDeviceTime(const std::string& text) {
    // Each call builds its own DeviceClock, so the zone set for one reading does not carry over to
    // the other.
    static const auto parse = [](const char* zone, const std::string& value) {
        platform::DeviceClock clock;
        clock.SetTimeZone(zone);
        return clock.ParseIso(value);
    };
    // A text without an offset is local time and reads differently in two zones.
    const auto inUtc = parse("UTC", text);
    // Kiritimati is 14 hours ahead of UTC, so noon written without an offset is 12:00 UTC in the
    // first reading and 22:00 UTC of the day before in the second; the two differ and the text is
    // refused. With "Z" or an offset both give the same instant. The test of inUtc is needed as
    // well, because two failed readings would compare equal.
    if (!inUtc || inUtc != parse("Pacific/Kiritimati", text))
        throw CommandLineError("--device-time takes an ISO 8601 date-time with its offset, not '" + text + "'");
    return *inUtc;
}

// takesValue decides whether the parser may consume the following argument. For an option without
// a value, apply receives an empty string and ignores it; the others may throw CommandLineError
// from it.
struct OptionSpec {
    bool takesValue;
    std::function<void(PlayOptions&, const std::string&)> apply;
};

// Built on the first call and returned by reference, so an iterator from one call can be compared
// with end() from another. Each entry assigns its field, so an option given twice keeps the last
// value: "--races 2 --races 5" runs 5. The names repeated inside the lambdas appear in error
// messages and must match their keys.
const std::map<std::string, OptionSpec>& PlayOptionSpecs() {
    static const std::map<std::string, OptionSpec> specs = {
        {"--frames",
         {true, [](PlayOptions& o, const std::string& v) { o.frames = ParseNumber<int64_t>("--frames", v, 1); }}},
        {"--seconds",
         {true, [](PlayOptions& o, const std::string& v) { o.seconds = ParseNumber<double>("--seconds", v, 0.0); }}},
        {"--data-dir",
         {true,
          [](PlayOptions& o, const std::string& v) {
              // An empty value can arrive as "--data-dir=" or as a quoted empty argument.
              if (v.empty()) throw CommandLineError("--data-dir takes a folder");
              o.dataDir = v;
          }}},
        {"--seed",
         {true, [](PlayOptions& o, const std::string& v) { o.seed = ParseNumber<uint64_t>("--seed", v, 0); }}},
        {"--realtime", {false, [](PlayOptions& o, const std::string&) { o.realtime = true; }}},
        {"--device", {true, [](PlayOptions& o, const std::string& v) { o.device = FileOption("--device", v); }}},
        {"--clock-header", {true, [](PlayOptions& o, const std::string& v) { o.clockHeader = ClockHeader(v); }}},
        {"--device-time", {true, [](PlayOptions& o, const std::string& v) { o.deviceTime = ParseDeviceTime(v); }}},
        {"--races",
         {true, [](PlayOptions& o,
                   const std::string& v) { o.races = static_cast<int>(ParseNumber<int32_t>("--races", v, 1)); }}},
        {"--stage",
         {true, [](PlayOptions& o,
                   const std::string& v) { o.stage = static_cast<int>(ParseNumber<int32_t>("--stage", v, 0)); }}},
        {"--mode",
         {true,
          [](PlayOptions& o, const std::string& v) {
              static const std::map<std::string, PlayOptions::Mode> modes = {{"normal", PlayOptions::Mode::Normal},
                                                                             {"eagle", PlayOptions::Mode::Eagle},
                                                                             {"chick", PlayOptions::Mode::Chick},
                                                                             {"daily", PlayOptions::Mode::Daily}};
              // The match is exact, so "Eagle" with a capital is refused.
              auto mode = modes.find(v);
              if (mode == modes.end()) {
                  throw CommandLineError("--mode takes normal, eagle, chick or daily, not '" + v + "'");
              }
              o.mode = mode->second;
          }}},
        {"--max-seconds",
         {true,
          [](PlayOptions& o, const std::string& v) {
              // ParseNumber's minimum is inclusive, but 0 must be refused here. The lowest double
              // lets each finite number through, and the next line then applies the strict bound:
              // 0 and -1 both get "must be more than 0". By contrast, --seconds accepts 0.
              o.maxSeconds = ParseNumber<double>("--max-seconds", v, std::numeric_limits<double>::lowest());
              if (o.maxSeconds <= 0) throw CommandLineError("--max-seconds must be more than 0");
          }}},
        {"--input", {true, [](PlayOptions& o, const std::string& v) { o.input = FileOption("--input", v); }}},
        {"--console", {true, [](PlayOptions& o, const std::string& v) { o.console = FileOption("--console", v); }}},
        {"--trace", {false, [](PlayOptions& o, const std::string&) { o.trace = true; }}},
        {"--scene",
         {true,
          [](PlayOptions& o, const std::string& v) {
              if (v.empty()) throw CommandLineError("--scene takes the name of a scene");
              o.scene = v;
          }}},
        {"--keep-progress", {false, [](PlayOptions& o, const std::string&) { o.keepProgress = true; }}},
        {"--prize-edition", {false, [](PlayOptions& o, const std::string&) { o.prizeEdition = true; }}},
    };
    return specs;
}

}  // namespace

// Options are read left to right after the command, either as "--name value" or as "--name=value".
// Apart from the help requests, a return means that each argument was recognised and its value
// accepted.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    if (args.empty()) throw CommandLineError("a command is needed");
    const std::string& command = args[0];
    // Help returns the result as constructed, with no option read.
    if (command == "--help" || command == "-h" || command == "help") return result;
    if (command != "play") throw CommandLineError("unknown command '" + command + "'");
    result.command = CommandLine::Command::Play;

    for (size_t i = 1; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first "=" only, so "--input=a=b.json" gives the value "a=b.json".
        // Arguments without the leading "--" stay whole, so that "x=1" is reported as unknown just
        // as it was typed.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        // Help wins over whatever follows it, which is not even looked at, but an error in an
        // earlier argument has already been thrown by then.
        if (name == "--help" || name == "-h") {
            result.command = CommandLine::Command::Help;
            return result;
        }
        auto spec = PlayOptionSpecs().find(name);
        if (spec == PlayOptionSpecs().end()) throw CommandLineError("unknown option '" + name + "'");
        if (spec->second.takesValue && !inlineValue) {
            if (i + 1 >= args.size()) throw CommandLineError(name + " needs a value");
            // Moves the loop's own index, so the value is not read again as an option. Only a
            // leading "--" is refused: "--races -1" still reaches ParseNumber and gets the message
            // with the range. A value that really begins with "--" can be given after "=", where
            // this test does not apply.
            value = args[++i];
            // A forgotten value would otherwise swallow the next option ("--data-dir --trace").
            if (value.rfind("--", 0) == 0)
                throw CommandLineError(name + " needs a value, and '" + value + "' is an option");
        } else if (!spec->second.takesValue && inlineValue) {
            throw CommandLineError(name + " takes no value");
        }
        spec->second.apply(result.play, value);
    }
    // A chaos race starts from the menu's mode panel, which a script's taps cannot reach.
    if (!result.play.input.empty() && result.play.mode != PlayOptions::Mode::Normal) {
        // Tested once all options are in, so --mode and --input may come in either order. Normal
        // is already excluded by the condition, so of the four modes the table can set, only Daily
        // reaches the last branch of the message.
        const PlayOptions::Mode mode = result.play.mode;
        throw CommandLineError("--mode " +
                               std::string(mode == PlayOptions::Mode::Eagle   ? "eagle"
                                           : mode == PlayOptions::Mode::Chick ? "chick"
                                                                              : "daily") +
                               " cannot be used with --input: a script's taps start only the classic race");
    }
    return result;
}

// Written by hand beside the option table, with nothing tying the two together: a new option,
// default or limit has to be entered here as well. The adjacent literals join into one string, so
// a line ends only where "\n" stands, and a literal without it runs on into the next.
std::string UsageText() {
    return "usage: skydash play [options]\n"
           "\n"
           "Plays the game headless on a virtual clock: the app starts in its splash and loading scenes, an autopilot\n"
           "starts each race from the game's menu, the race runs to its end and the end screen returns to the menu. "
           "The run keeps its progress in the data folder's store,\n"
           "as the game on a phone would; one run at a time uses a data folder (a second one is refused).\n"
           "\n"
           "options:\n"
           "  --races N         how many races to run (default: 1)\n"
           "  --stage N         start from stage index N (default: the stage the data folder has saved); such a run\n"
           "                    plays on a copy of the store, so the saved progress stays as it was\n"
           "  --keep-progress   with --stage, play on the store itself and keep what the run saves\n"
           "  --mode MODE       normal, eagle, chick or daily (default: normal); the chaos modes from stage 3 on, the\n"
           "                    daily race from stage 2 on (the day's free try, else one bought for coins), not with\n"
           "                    --input\n"
           "  --prize-edition   the prize edition: the lucky draw with its daily tasks and its notice, and the bullet\n"
           "                    screen in the menu, from stage index 2 on\n"
           "  --max-seconds S   a race that has not ended after S virtual seconds fails the run (default: 600)\n"
           "  --input FILE      a script of input events by time, replacing the autopilot (format below)\n"
           "  --trace           one line per runner state change and per change of the ranks, each step of the\n"
           "                    loading text and each statistics event the game sends (by name)\n"
           "  --console FILE    open the developer console and play a script of its actions by time (format below)\n"
           "  --scene NAME      start that scene of the build list instead of the splash, for --seconds or --frames;\n"
           "                    every plain log line is printed as an event\n"
           "  --frames N        stop after N frames, races run or not\n"
           "  --seconds S       stop after S seconds of virtual time, races run or not\n"
           "  --data-dir DIR    the writable data folder (default: $XDG_DATA_HOME/skydash, else\n"
           "                    ~/.local/share/skydash); remove it to start afresh\n"
           "  --seed N          seed of the random generator (default: drawn at start)\n"
           "  --realtime        pace frames to the wall clock\n"
           "  --device FILE     the device profile: channel, configuration, advert answers (default: the shipped one)\n"
           "  --device-time ISO where the device clock starts, ISO 8601 with its offset (default: now)\n"
           "  --clock-header TEXT  the date header the trusted clock receives, an HTTP date such as\n"
           "                    'Wed, 01 Jul 2026 12:00:00 GMT' (empty: the device clock); without this option the\n"
           "                    trusted clock asks the network\n"
           "  --help            this text\n"
           "\n"
           "The input script is a JSON array of events, each with \"t\" (seconds of virtual time from the start; the\n"
           "game's menu comes after the splash and the loading scene, at about 7.9 s),\n"
           "\"type\" (tap, down, move, up, back or click), \"x\" and \"y\" (0 to 1 across the screen from the bottom\n"
           "left, or pixels with \"units\": \"screen\"), optionally \"hold\" (seconds a tap or back is held) and\n"
           "\"finger\" (0-9); a click takes \"path\", the widget's path from its scene's root, instead of a position:\n"
           "  [{\"t\": 10, \"type\": \"tap\", \"x\": 0.5, \"y\": 0.5},\n"
           "   {\"t\": 12, \"type\": \"down\", \"x\": 0.5, \"y\": 0.2}, {\"t\": 12.5, \"type\": \"up\"},\n"
           "   {\"t\": 38, \"type\": \"click\", \"path\": \"UI/EndGame/Continue\"}]\n"
           "The back key (\"back\") opens the exit dialog of every scene; its buttons are \"ExitDialog/Yes\" (the run\n"
           "ends) and \"ExitDialog/No\".\n"
           "\n"
           "The console script has one action a line, after its time in seconds from the start: open, close, back,\n"
           "print, run COMMAND, var COMMAND.SETTING = VALUE, inspect OBJECT-PATH, edit NODE = TEXT, check NODE = "
           "on|off,\n"
           "press NODE (node paths are the labels of the console's view joined with '/'):\n"
           "  9 open\n  9 var Coins/Get Coins.coinsToAdd = 500\n  9 run Coins/Get Coins\n"
           "The console acts only on staff installs and for staff players; elsewhere each action is refused.\n"
           "\n"
           "exit codes: 0 every race ended (or the frame or time limit came, or the exit dialog closed the app),\n"
           "            1 the game logged an error or could not start, 2 bad arguments, 3 a race did not end in time,\n"
           "            130 stopped by Ctrl-C or TERM\n";
}

// Expects a reason with no line end of its own, such as a CommandLineError message: "--races needs
// a value" becomes "skydash: --races needs a value (see skydash play --help)", with the newline
// added here.
std::string ArgumentErrorLine(const std::string& reason) {
    return "skydash: " + reason + " (see skydash play --help)\n";
}

}  // namespace app

/*
 * Runs the developer tools named by the first argument and turns their outcome into an exit code.
 * RunToolCommand hands the arguments to Symbols or Fastlane, and each sorts them with Split and
 * checks their form before it makes a ToolRun, so a malformed command does not start the platform.
 * Work that answers through a promise goes through ToolRun::Await, which runs frames until the
 * answer comes. Faults travel up as exceptions: a CommandLineError ends in 2, any other
 * std::exception in 1.
 */
#include "app/ToolCommands.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include "app/CommandLine.h"
#include "backend/Application.h"
#include "core/engine/MainThreadExecutor.h"
#include "devtools/build/BuildTeam.h"
#include "devtools/build/SymbolsManager.h"
#include "platform/async/Promise.h"
#include "platform/files/DataFolder.h"
#include "platform/json/JSON.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace {

using Orvane::Services::DevTools::SymbolsManager;
using Orvane::Services::GamingCloud::BuildTeam;

// For a tool that was called correctly but could not do its work: exit code 1, without the pointer
// to --help.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A run of the platform over the data folder, for the tools' promises and the data cache.
class ToolRun {
public:
    // An empty dataDir stands for the default folder; both commands pass it when --data-dir is
    // absent.
    explicit ToolRun(const std::string& dataDir) {
        platform::RuntimeSettings settings;
        settings.dataDir = dataDir.empty() ? platform::DataFolder::DefaultRoot() : std::filesystem::path(dataDir);
        _runtime = std::make_unique<platform::Runtime>(std::move(settings));
        Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
    }
    ~ToolRun() {
        // The cache writes through at a frame's end and the store commits after it.
        _runtime->GetHost().StepFrames(2);
    }

    // Blocks until the promise settles by running the host's frames itself. A rejection is
    // rethrown as a Failure with the promise's message, and the value is returned as a copy.
    template <class T>
    T Await(const platform::Promise<T>& promise) {
        // Shared with the callbacks instead of captured by reference: after a timeout this call is
        // gone, but the promise may still settle, for instance in the frames the destructor runs.
        auto value = std::make_shared<std::optional<T>>();
        auto error = std::make_shared<std::optional<std::string>>();
        promise.Then([value](const T& result) { *value = result; });
        promise.Catch([error](std::exception_ptr e) { *error = platform::ErrorMessage(e); });
        // Taken from the steady clock, because virtual time advances with the frames and does not
        // tell how long the user has waited.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!*value && !*error && std::chrono::steady_clock::now() < deadline) _runtime->GetHost().RunFrame();
        if (*error) throw Failure(**error);
        if (!*value) throw Failure("no answer within 30 seconds");
        return **value;
    }

private:
    std::unique_ptr<platform::Runtime> _runtime;
};

// "--name value" or "--name=value" options after the verb; the rest stay positional.
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    std::vector<std::string> flags;
};

// Sorts the arguments that follow args[0], the command's name. An option in neither set is
// refused. For "symbols set KEY S --data-dir=d" the positional list is set, KEY, S and options
// maps --data-dir to d. A repeated option keeps its last value.
Arguments Split(const std::vector<std::string>& args, const std::set<std::string>& valued,
                const std::set<std::string>& flags) {
    Arguments split;
    for (size_t i = 1; i < args.size(); ++i) {
        std::string name = args[i];
        if (name.rfind("--", 0) != 0) {
            split.positional.push_back(name);
            continue;
        }
        std::optional<std::string> value;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // A flag given a value, such as --teams=x, falls through to the unknown-option error.
        if (flags.contains(name) && !value) {
            split.flags.push_back(name);
        } else if (valued.contains(name)) {
            if (!value) {
                // An argument that starts with "--" is not taken as the value; such a value has to
                // be written as --name=value.
                if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                    throw CommandLineError(name + " needs a value");
                }
                value = args[++i];
            }
            split.options[name] = *value;
        } else {
            throw CommandLineError("unknown option '" + name + "'");
        }
    }
    return split;
}

int Symbols(const std::vector<std::string>& args) {
    const Arguments split = Split(args, {"--data-dir"}, {});
    if (split.positional.empty()) throw CommandLineError("symbols needs list, add, remove, set or unset");
    const std::string& verb = split.positional[0];
    const std::vector<std::string> rest(split.positional.begin() + 1, split.positional.end());
    auto need = [&](size_t count, const char* form) {
        if (rest.size() != count) throw CommandLineError(std::string("symbols ") + form);
    };
    // The number of arguments is settled here for each action, which is what makes rest[0] and
    // rest[1] valid further down.
    if (verb == "add" || verb == "remove") {
        if (rest.empty()) throw CommandLineError("symbols " + verb + " needs one or more symbols");
    } else if (verb == "set") {
        need(2, "set takes a key and a symbol");
    } else if (verb == "unset") {
        need(1, "unset takes a key");
    } else if (verb == "list") {
        need(0, "list takes nothing more");
    } else {
        throw CommandLineError("unknown symbols action '" + verb + "'");
    }
    // For set and unset this covers the key as well, since rest holds everything after the action.
    for (const std::string& symbol : rest) {
        if (symbol.empty() || symbol.find(';') != std::string::npos) {
            throw CommandLineError("a symbol is a non-empty name without ';', not '" + symbol + "'");
        }
    }

    // Declared before store so that it is destroyed after it; its destructor runs the frames that
    // bring the changes into the data folder.
    ToolRun run(split.options.count("--data-dir") ? split.options.at("--data-dir") : "");
    const std::shared_ptr<SymbolsManager> store = run.Await(SymbolsManager::Get());
    // At most one of these four applies. For list none does, and only the define list is printed.
    if (verb == "add") store->AddIndependentSymbols(rest);
    if (verb == "remove") store->RemoveIndependentSymbols(rest);
    if (verb == "set") store->SetDependentSymbol(rest[0], rest[1]);
    if (verb == "unset") store->RemoveDependentSymbol(rest[0]);
    std::printf("%s\n", store->DefineList().c_str());
    return 0;
}

int Fastlane(const std::vector<std::string>& args) {
    const Arguments split = Split(args, {"--team", "--out", "--application", "--data-dir"}, {"--teams"});
    if (!split.positional.empty()) throw CommandLineError("fastlane takes no '" + split.positional[0] + "'");
    // The one flag Split lets through here is --teams, so a non-empty list means it was given. It
    // takes precedence: --team and --out are then neither required nor used.
    const bool listTeams = !split.flags.empty();
    if (!listTeams && (!split.options.count("--team") || !split.options.count("--out"))) {
        throw CommandLineError("fastlane needs --team NAME and --out DIR (or --teams)");
    }
    ToolRun run(split.options.count("--data-dir") ? split.options.at("--data-dir") : "");
    if (listTeams) {
        for (const auto& [name, shown] : BuildTeam::GetDictionary()) std::printf("%s\n", shown.c_str());
        return 0;
    }
    const std::string& name = split.options.at("--team");
    const std::optional<BuildTeam> team = BuildTeam::FindBuildTeam(name);
    if (!team) {
        std::vector<std::string> known;
        for (const auto& [teamName, shown] : BuildTeam::GetDictionary()) known.push_back(shown);
        throw Failure(fmt::format("no build team '{}' (known: {})", name, fmt::join(known, ", ")));
    }
    const std::filesystem::path out = split.options.at("--out");
    // Without --application the team's LoadApplication supplies the record itself, and an answer
    // of false counts as a failure.
    if (!split.options.count("--application")) {
        if (!run.Await(team->LoadApplication(out))) throw Failure("the selected application could not be written");
        return 0;
    }
    const std::string& file = split.options.at("--application");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure("cannot read " + file);
    std::stringstream text;
    text << in.rdbuf();
    const auto json = Orvane::Libs::JSON::JSONNode::Parse(text.str());
    Orvane::Services::Backend::Application application;
    // Accepted as the record itself or, as the shipped file holds it, the first element of an array.
    auto object = json ? json->AsObject() : nullptr;
    // For an array the first element is taken and the rest are ignored. An empty array, or a first
    // element that is no object, ends in the failure below.
    if (!object && json && json->AsArray() && !json->AsArray()->Children().empty()) {
        object = json->AsArray()->Children().front()->AsObject();
    }
    if (!object) throw Failure(file + " holds no application record");
    application.Init(object);
    team->CreateFastLaneFiles(application, out);
    return 0;
}

}  // namespace

// Looks only at args[0], so the tool's name has to come first. An empty result tells main to read
// the arguments as a game command instead.
std::optional<int> RunToolCommand(const std::vector<std::string>& args) {
    if (args.empty() || (args[0] != "symbols" && args[0] != "fastlane")) return std::nullopt;
    try {
        return args[0] == "symbols" ? Symbols(args) : Fastlane(args);
    } catch (const CommandLineError& e) {
        std::fprintf(stderr, "skydash: %s (see skydash --help)\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash %s: %s\n", args[0].c_str(), e.what());
        return 1;
    }
}

std::string ToolUsageText() {
    return "Developer tools:\n"
           "  skydash symbols list | add S... | remove S... | set KEY S | unset KEY [--data-dir DIR]\n"
           "      the workspace's define symbols, kept in the data folder; prints the define list\n"
           "  skydash fastlane --team NAME --out DIR [--application FILE] [--data-dir DIR]\n"
           "      writes DIR/fastlane/Fastfile and Appfile for the application (default: the selected one)\n"
           "  skydash fastlane --teams\n"
           "      lists the build teams\n";
}

}  // namespace app

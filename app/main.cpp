// skydash: the game, played headless on a virtual clock.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/StopSignal.h"
#include "app/ToolCommands.h"
#ifdef SKYDASH_DEVELOPER_BUILD
#include "devtools/debug/DebugBuild.h"
#endif

int main(int argc, char** argv) {
    // Line by line, so that a watcher sees each event as it happens.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<std::string> args(argv + 1, argv + argc);
    // Asked first, because ParseCommandLine is for the game's own commands; an empty answer means
    // that no tool was named.
    if (const auto code = app::RunToolCommand(args)) return *code;
    app::CommandLine line;
    try {
        line = app::ParseCommandLine(args);
    } catch (const app::CommandLineError& e) {
        std::fputs(app::ArgumentErrorLine(e.what()).c_str(), stderr);
        return 2;
    }
    if (line.command == app::CommandLine::Command::Help) {
        std::fputs(app::UsageText().c_str(), stdout);
        std::fputs("\n", stdout);
        std::fputs(app::ToolUsageText().c_str(), stdout);
        return 0;
    }
    // Installed only now, so that help, argument errors and the tools above keep the default
    // action of INT and TERM.
    app::StopSignal::Install();
    std::string commandLine;
    // Joined with single spaces and no quoting, so an argument that holds a space looks like two
    // in this text.
    for (const std::string& arg : args) commandLine += (commandLine.empty() ? "" : " ") + arg;
    app::BuildFlavour flavour;
#ifdef SKYDASH_DEVELOPER_BUILD
    // In other builds flavour keeps its default members.
    flavour.installMode = Orvane::DevTools::Debug::DebugBuild::kInstallMode;
    flavour.onStart = &Orvane::DevTools::Debug::DebugBuild::Install;
#endif
    return app::Play(line.play, commandLine, flavour);
}

/*
 * Runs one scene for a bounded time and prints what happens in it. PlayScene first settles what
 * can be refused without starting anything: the scene's name, the limit and the input file, which
 * LoadSceneInput splits into clicks and an InputScript. It then starts the GameRun and puts two
 * hooks on its host: one delivers the clicks that are due in the input phase, the other prints at
 * the frame's end the log lines that LogLines has gathered.
 */
#include "app/ScenePlay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "platform/content/ContentLibrary.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/ui/EventSystem.h"

namespace app {
namespace {

using Orvane::Libs::JSON::JSONArray;
using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;

// The names the build list gives its scenes, in build order.
std::vector<std::string> BuildSceneNames() {
    auto library = platform::ContentLibrary::Shared();
    std::vector<std::string> names;
    JSONNodePtr list = library->ReadJSON(std::string(platform::ContentLibrary::kBuildList));
    JSONNodePtr files = list->GetNode("scenes");
    for (int i = 0; files && i < files->Count(); ++i) {
        const std::string file = (*files)[i].Value();
        // The fallback is the file's stem: a scene listed as levels/Dock.json is called Dock
        // unless its JSON holds a string under "name".
        std::string name = std::filesystem::path(file).stem().string();
        try {
            if (JSONNodePtr given = library->ReadJSON(file)->GetNode("name"); given && given->IsString()) {
                name = given->Value();
            }
        } catch (const std::exception&) {
            // Listed under its file's name; loading it reports the fault.
        }
        names.push_back(std::move(name));
    }
    return names;
}

struct Click {
    double time = 0;
    std::string path;
};

// The input file: "click" events by path, every other event as InputScript reads it.
struct SceneInput {
    std::vector<Click> clicks;
    platform::InputScript script;
};

SceneInput LoadSceneInput(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    JSONNodePtr root;
    try {
        root = JSONNode::Parse(text.str());
    } catch (const std::exception& e) {
        throw std::runtime_error(file + ": " + e.what());
    }
    if (!root || !root->IsArray()) throw std::runtime_error(file + ": a list of input events is expected");
    SceneInput input;
    auto others = JSONArray::Make();
    for (int i = 0; i < root->Count(); ++i) {
        JSONNodePtr event = root->GetNode(i);
        // Whatever is not a click is passed on untouched, even an element that is no object, so
        // that InputScript is the one to judge it.
        if (!event->IsObject() || (*event)["type"].Value() != "click") {
            others->Add(event);
            continue;
        }
        const std::string where = file + ": event " + std::to_string(i);
        for (const auto& key : event->Keys()) {
            if (key != "t" && key != "type" && key != "path")
                throw std::runtime_error(where + ": unknown key '" + key + "'");
        }
        Click click;
        // Without "t" the click keeps time 0 and is due in the first frame.
        if (JSONNodePtr t = event->GetNode("t")) {
            if (!t->IsNumber() || t->AsDouble() < 0) throw std::runtime_error(where + ": 't' takes seconds, 0 or more");
            click.time = t->AsDouble();
        }
        JSONNodePtr path = event->GetNode("path");
        if (!path || !path->IsString() || path->Value().empty()) {
            throw std::runtime_error(where + ": a click needs the 'path' of the object");
        }
        click.path = path->Value();
        input.clicks.push_back(std::move(click));
    }
    // The click hook stops at the first click that is not yet due, so the list must be in time
    // order. The stable sort keeps clicks of equal time in the file's order.
    std::stable_sort(input.clicks.begin(), input.clicks.end(),
                     [](const Click& a, const Click& b) { return a.time < b.time; });
    try {
        // The script sees only the events left over, so positions shift: in click, key, click, key
        // the last event is number 3 in the file but 1 here, counting from 0. The note added to
        // the message tells the reader so.
        input.script = platform::InputScript::Parse(others->ToString());
    } catch (const std::exception& e) {
        throw std::runtime_error(file + ": " + e.what() + " (counting the events that are not clicks)");
    }
    return input;
}

// Gathers the run's log lines from any thread; the main thread prints them at each frame's end.
class LogLines : public platform::LogSink {
public:
    LogLines() { platform::Log::AddSink(this); }
    ~LogLines() override { platform::Log::RemoveSink(this); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    void Write(platform::LogLevel level, std::string_view text) override {
        if (level < platform::LogLevel::Info) return;
        // Copied into a string of its own, because the line has to outlive the caller's view until
        // Take hands it over. This happens before the lock, which then covers only the push.
        std::string line = level == platform::LogLevel::Info
                               ? std::string(text)
                               : std::string(platform::LogLevelName(level)) + ": " + std::string(text);
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(line));
    }

    std::vector<std::string> Take() {
        std::lock_guard lock(_mutex);
        return std::exchange(_pending, {});
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _pending;
};

void Print(double time, const std::string& line) {
    std::printf("%9.2f  %s\n", time, line.c_str());
}

}  // namespace

int PlayScene(const PlayOptions& options, platform::RuntimeSettings settings, platform::DeviceProfile profile) {
    std::vector<std::string> names;
    try {
        names = BuildSceneNames();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash: %s\n", e.what());
        return 2;
    }
    if (std::find(names.begin(), names.end(), options.scene) == names.end()) {
        std::string list;
        for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "skydash: no scene '%s' in the build list; its scenes: %s\n", options.scene.c_str(),
                     list.c_str());
        return 2;
    }
    // Without a limit the loop below would end only if the host quits, which a scene need not
    // bring about.
    if (!options.frames && !options.seconds) {
        std::fprintf(stderr, "skydash: --scene runs until --seconds or --frames ends it: give one\n");
        return 2;
    }
    SceneInput input;
    if (!options.input.empty()) {
        try {
            input = LoadSceneInput(options.input);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "skydash: %s\n", e.what());
            return 2;
        }
    }

    const auto wallStart = std::chrono::steady_clock::now();
    // Copied now because settings is moved into the run below and the start line still prints the
    // folder.
    const std::filesystem::path dataDir = settings.dataDir;
    // Declared before the run so that it catches what is logged while the run starts, and is
    // destroyed after the run, so a line logged during teardown still finds its sink.
    LogLines lines;
    std::unique_ptr<GameRun> run = GameRun::StartOrReport(std::move(settings), std::move(profile), options);
    if (!run) return 1;
    platform::Host& host = run->Host();
    std::printf("start: seed %llu, data %s\n", static_cast<unsigned long long>(run->Runtime().Seed()),
                dataDir.string().c_str());
    std::printf("scene: %s\n", options.scene.c_str());

    // Click times and both limits count from here: with start at 0.5, a click at t 2 is due once
    // UnscaledTime reaches 2.5. The printed stamps stay the host's own time.
    const double start = host.UnscaledTime();
    const int64_t firstFrame = host.FrameCount();
    if (!input.script.Empty()) {
        if (platform::InputSystem* system = platform::InputSystem::TryCurrent()) system->Play(input.script);
    }
    size_t nextClick = 0;
    auto clickHook = host.AddHook(
        platform::FramePhase::Input,
        [&] {
            // Delivers every click that has come due, several in one frame if need be. nextClick
            // moves on even when the object is missing, so a click is tried once and not again.
            for (; nextClick < input.clicks.size() && input.clicks[nextClick].time <= host.UnscaledTime() - start;
                 ++nextClick) {
                const Click& click = input.clicks[nextClick];
                platform::SceneObject* object = host.Scenes().FindByPath(click.path);
                if (!object) {
                    Print(host.UnscaledTime(), "click " + click.path + ": no such object");
                    continue;
                }
                // Asked before the click, because the click's handlers may change the very state
                // that decides the answer.
                const auto refusal = platform::EventSystem::CheckClick(*object);
                Print(host.UnscaledTime(),
                      "click " + click.path +
                          (refusal == platform::ClickRefusal::None
                               ? std::string()
                               : ": refused, " + std::string(platform::ClickRefusalName(refusal))));
                platform::EventSystem::Click(*object);
            }
        },
        "scene clicks");
    auto printHook = host.AddFrameEndHook(
        [&] {
            for (const std::string& line : lines.Take()) Print(host.UnscaledTime(), line);
        },
        "scene log lines");

    while (!host.IsQuitting()) {
        // Limits are checked before each frame and the first one reached ends the run: 0 frames
        // runs none, while a seconds limit that falls inside a frame lets that frame finish.
        if (options.frames && host.FrameCount() - firstFrame >= *options.frames) break;
        if (options.seconds && host.UnscaledTime() - start >= *options.seconds) break;
        host.RunFrame();
    }
    // Both hooks refer to locals of this function, and nextClick is destroyed before the run is,
    // so neither may stay on the host.
    host.RemoveHook(clickHook);
    host.RemoveHook(printHook);
    // Prints what was logged since the last frame's end, or since the start if no frame ran.
    for (const std::string& line : lines.Take()) Print(host.UnscaledTime(), line);

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("summary: scene %s, frames %lld, virtual %.2f s\n", options.scene.c_str(),
                static_cast<long long>(host.FrameCount()), host.UnscaledTime());
    std::printf("wall: %.2f s\n", wall);
    return 0;
}

}  // namespace app

#pragma once
// The video backend of tests: records every command players are given, and prepares each source as scripted: at
// once, after some frames, never, or with a failure. A source without a script uses the default plan.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/video/VideoPlayer.h"

namespace platform {

class ScriptedVideoBackend : public VideoBackend {
public:
    struct Plan {
        enum class Kind { After, Never, Fail };
        Kind kind = Kind::After;
        int64_t frames = 0;  // After: prepared this many frames after Prepare (0: at once)
    };
    struct Entry {
        std::string player;  // the player's object name
        std::string url;
        std::string command;
    };

    static Plan At(int64_t frames = 0) { return {Plan::Kind::After, frames}; }
    static Plan Never() { return {Plan::Kind::Never, 0}; }
    static Plan Fail() { return {Plan::Kind::Fail, 0}; }

    void Script(const std::string& url, Plan plan) { _plans[url] = plan; }
    void SetDefault(Plan plan) { _default = plan; }

    const std::vector<Entry>& Commands() const { return _commands; }
    // The commands given to players of that source, in order.
    std::vector<std::string> CommandsFor(const std::string& url) const;

    void Command(const VideoPlayer& player, const std::string& command) override;
    Outcome PollPrepare(const VideoPlayer& player, int64_t framesWaited) override;

private:
    std::map<std::string, Plan> _plans;
    Plan _default;
    std::vector<Entry> _commands;
};

}  // namespace platform

/*
 * Answers preparation polls from plans kept by source address, and logs the commands of all
 * players in one shared list in the order they arrive.
 */
#include "platform/video/ScriptedVideoBackend.h"

#include "platform/scene/SceneObject.h"

namespace platform {

std::vector<std::string> ScriptedVideoBackend::CommandsFor(const std::string& url) const {
    std::vector<std::string> commands;
    for (const Entry& entry : _commands) {
        if (entry.url == url) commands.push_back(entry.command);
    }
    return commands;
}

void ScriptedVideoBackend::Command(const VideoPlayer& player, const std::string& command) {
    _commands.push_back({player.Object().Name(), player.url, command});
}

VideoBackend::Outcome ScriptedVideoBackend::PollPrepare(const VideoPlayer& player, int64_t framesWaited) {
    const auto found = _plans.find(player.url);
    // The plan is looked up on each poll, so scripting a source again while a player waits changes
    // its next answer.
    const Plan& plan = found != _plans.end() ? found->second : _default;
    switch (plan.kind) {
        case Plan::Kind::Never:
            return Outcome::Pending;
        case Plan::Kind::Fail:
            return Outcome::Failed;
        case Plan::Kind::After:
            break;
    }
    // With frames 2, the polls at 0 and 1 stay pending and the one at 2 succeeds.
    return framesWaited >= plan.frames ? Outcome::Prepared : Outcome::Pending;
}

}  // namespace platform

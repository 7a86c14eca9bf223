/*
 * Finds animator controllers by name, first in a map and then as a JSON file, which is parsed and
 * added to that map. Registered controllers go into the same map, so they win over a file of the
 * same name. Current picks the library that callers share.
 */
#include "platform/anim/AnimatorControllerLibrary.h"

#include "platform/json/JSON.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

AnimatorControllerLibrary* g_current = nullptr;

}  // namespace

AnimatorControllerLibrary::AnimatorControllerLibrary(const ContentFolder& content)
    : _folder(content.Root() / "animators") {}

AnimatorControllerLibrary::~AnimatorControllerLibrary() {
    if (g_current == this) g_current = nullptr;
}

AnimatorControllerLibrary& AnimatorControllerLibrary::Current() {
    // Tested on each call, so a library set after the process-wide one was built still takes over,
    // and setting null returns to that one.
    if (g_current) return *g_current;
    static AnimatorControllerLibrary processWide(ContentFolder::Locate());
    return processWide;
}

void AnimatorControllerLibrary::SetCurrent(AnimatorControllerLibrary* library) {
    g_current = library;
}

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Load(std::string_view name) {
    if (auto found = _controllers.find(name); found != _controllers.end()) return found->second;
    std::string key(name);
    try {
        if (key.empty()) throw std::invalid_argument("no name");
        std::string text = _folder.ReadText(key + ".json");
        auto controller = AnimatorController::FromJSON(key, *Orvane::Libs::JSON::JSONNode::Parse(text));
        _controllers.emplace(key, controller);
        return controller;
    } catch (const std::exception& e) {
        Log::Errorf("animator controller '{}': {}", key, e.what());
        return nullptr;
    }
}

void AnimatorControllerLibrary::Register(std::shared_ptr<const AnimatorController> controller) {
    if (!controller) return;
    // std::move is only a cast here: the pointer is emptied inside the assignment, after Name()
    // was read for the key.
    _controllers[controller->Name()] = std::move(controller);
}

}  // namespace platform

#pragma once
// Animator controllers by name: `animators/<name>.json` of the content folder (the form is in
// AnimatorController::FromJSON), read once and shared from then on; code may register controllers of its own.
// Names are confined to animators/. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"
#include "platform/files/ContentFolder.h"

namespace platform {

class AnimatorControllerLibrary {
public:
    explicit AnimatorControllerLibrary(const ContentFolder& content);
    ~AnimatorControllerLibrary();
    AnimatorControllerLibrary(const AnimatorControllerLibrary&) = delete;
    AnimatorControllerLibrary& operator=(const AnimatorControllerLibrary&) = delete;

    // The one set with SetCurrent, else a process-wide one over ContentFolder::Locate().
    static AnimatorControllerLibrary& Current();
    static void SetCurrent(AnimatorControllerLibrary* library);

    // Null, with an error line naming the controller and the fault, when the file is missing, is not JSON, does
    // not describe a controller, or the name would leave animators/. Failures are not kept: a later call
    // reads the file again.
    std::shared_ptr<const AnimatorController> Load(std::string_view name);
    // Replaces a controller of the same name.
    void Register(std::shared_ptr<const AnimatorController> controller);

private:
    Folder _folder;  // animators/ of the content folder: names cannot leave it
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> _controllers;
};

}  // namespace platform

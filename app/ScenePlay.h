#pragma once
// `skydash play --scene NAME`: one scene of the build list (a sample or test scene) started in place of the splash,
// with the runtime, the channel layer, the content and the clocks set up as for a game run. The scene runs on the
// virtual clock until `--seconds` or `--frames` ends it; `--input` plays its events, and its "click" events click
// the scene's widgets by path; every plain log line of the run is printed as an event line, stamped with the
// virtual time (warnings and errors with their level), and the run goes on after an error, as the scene does.
// An unknown name exits 2 and lists the scenes of the build list.

#include "app/CommandLine.h"
#include "platform/android/DeviceProfile.h"
#include "platform/runtime/Runtime.h"

namespace app {

int PlayScene(const PlayOptions& options, platform::RuntimeSettings settings, platform::DeviceProfile profile);

}  // namespace app

#pragma once
// `skydash play --console FILE`: plays a script of developer-console actions by virtual time over the whole run
// (from the splash on, so times count from the start) and prints every action, its outcome and the view it leaves,
// one line each, with the time. The console's staff gate applies as it does on a phone.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/console/ConsoleScript.h"
#include "platform/scene/Ref.h"

namespace platform {
class Host;
class SceneObject;
}  // namespace platform

namespace app {

class ConsoleSession {
public:
    // Throws std::runtime_error naming the file when it cannot be read or parsed.
    static std::vector<platform::ConsoleAction> Load(const std::string& file);

    ConsoleSession(platform::Host& host, std::vector<platform::ConsoleAction> actions, std::FILE* out);
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

private:
    platform::Host& _host;
    platform::Ref<platform::SceneObject> _holder;
};

}  // namespace app

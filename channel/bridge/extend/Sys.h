#pragma once
// Scene searches of the channel SDK.

#include <string_view>

namespace platform {
class SceneObject;
}

namespace Zq::Extend {

class Sys {
public:
    // The first descendant of `parent` named `name`, inactive ones included: a direct child first, then each child's
    // subtree in order. Null when there is none.
    static platform::SceneObject* FindChild(platform::SceneObject& parent, std::string_view name);
};

}  // namespace Zq::Extend

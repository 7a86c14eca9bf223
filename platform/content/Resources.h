#pragma once
// Loads settings assets (content/resources/<path>.json) through the shared content library: made on first load,
// then the same instance for every load of that path.
//
//   std::shared_ptr<ConsoleTagEnablerObject> tags =
//   Resources::Load<ConsoleTagEnablerObject>("Console/ConsoleTagEnablerObject");

#include <memory>
#include <string_view>

#include "platform/content/ContentLibrary.h"

namespace platform {

class Resources {
public:
    // Null when there is no such file; throws ContentError for a malformed one or one that holds another type.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return ContentLibrary::Shared()->Load<T>(path);
    }
};

}  // namespace platform

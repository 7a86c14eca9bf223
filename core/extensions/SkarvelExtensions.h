#pragma once
// The direct child transforms of a transform, in order, for code that walks a hierarchy by transforms.

#include <vector>

#include "platform/scene/Transform.h"

class SkarvelExtensions {
public:
    static std::vector<platform::Transform*> GetChildren(const platform::Transform& transform);
};

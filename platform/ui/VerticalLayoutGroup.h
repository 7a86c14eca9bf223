#pragma once
// Children in one column, top to bottom (rules in HorizontalOrVerticalLayoutGroup.h).

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

template <class T>
class TypeBuilder;
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& type);
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace platform

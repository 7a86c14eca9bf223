#pragma once
// Children in one row, left to right (rules in HorizontalOrVerticalLayoutGroup.h).

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

template <class T>
class TypeBuilder;
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& type);
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace platform

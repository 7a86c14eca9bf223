#pragma once
// Children in one column, top to bottom (rules in HorizontalOrVerticalLayoutGroup.h).

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace platform

#pragma once
// Children in one row, left to right (rules in HorizontalOrVerticalLayoutGroup.h).

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace platform

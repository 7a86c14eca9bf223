#pragma once
// The console's text front end: a view printed as lines, one node a line, indented by depth, rich-text tags
// removed. Folded categories print without their contents.
//
//   == Commands ==
//   [-] Shop
//     (Unlock All)
//   [x] Show base classes
//   coinsToAdd: [500]
//   a read-only line

#include <string>
#include <vector>

#include "platform/console/ConsoleView.h"

namespace platform {

class ConsoleText {
public:
    ConsoleText() = delete;

    static std::vector<std::string> Lines(const ConsoleView& view);
};

}  // namespace platform

#pragma once
// The colours of a leaderboard line: the podium's gold and copper, grey for everyone else, and the player's own.

#include <cstdint>

#include "platform/math/Color.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::MetaGame::Ranking {

struct Colors {
    static void Reflect(platform::TypeBuilder<Colors>& type);

    // MySelf for the player's own line; else Gold for the first place, Coper for the third, Grey for any other
    // (the second included).
    platform::Color GetColor(int32_t position, bool me) const;

    platform::Color Gold{1.0f, 0.84f, 0.0f};
    platform::Color Grey{0.6f, 0.6f, 0.6f};
    platform::Color Coper{0.72f, 0.45f, 0.2f};
    platform::Color MySelf{0.2f, 0.6f, 1.0f};
};

}  // namespace Orvane::Services::MetaGame::Ranking

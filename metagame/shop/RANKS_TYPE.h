#pragma once
// The three lists a leaderboard is read in.

#include <cstdint>

namespace Orvane::Services::MetaGame::Ranking {

enum class RANKS_TYPE : int32_t { GLOBAL = 0, FRIENDS = 1, MIXED = 2 };

}  // namespace Orvane::Services::MetaGame::Ranking

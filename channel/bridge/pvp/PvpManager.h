#pragma once
// The SDK's player-against-player manager; nothing in the game calls it, so it has no operations (EmptyManager).

#include "channel/bridge/EmptyManager.h"

namespace Zq {

class PvpManager : public EmptyManager<PvpManager> {};

}  // namespace Zq

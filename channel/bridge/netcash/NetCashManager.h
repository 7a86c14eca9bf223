#pragma once
// The SDK's online cash manager; nothing in the game calls it, so it has no operations (EmptyManager).

#include "channel/bridge/EmptyManager.h"

namespace Zq {

class NetCashManager : public EmptyManager<NetCashManager> {};

}  // namespace Zq

#pragma once
// The SDK's red-packet group manager; nothing in the game calls it, so it has no operations (EmptyManager).

#include "channel/bridge/EmptyManager.h"

namespace Zq {

class HbGroupManager : public EmptyManager<HbGroupManager> {};

}  // namespace Zq

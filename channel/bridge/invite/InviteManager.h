#pragma once
// The SDK's invitation manager; nothing in the game calls it, so it has no operations (EmptyManager).

#include "channel/bridge/EmptyManager.h"

namespace Zq {

class InviteManager : public EmptyManager<InviteManager> {};

}  // namespace Zq

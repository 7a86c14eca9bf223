#pragma once
// Shared wait descriptors of fixed durations, so that frequent routines wait without building one each time:
// `co_await StaticWaits::wfs0_5;`. The names give the seconds; wfs0_01, wfs0_15, wfs1 and wfs2_unscaled run on the
// real clock, the others on scaled game time.

#include "platform/routine/Waits.h"

namespace Orvane::Services::DevTools {

struct StaticWaits {
    inline static const platform::WaitRealSeconds wfs0_01{0.01};
    inline static const platform::WaitSeconds wfs0_1{0.1};
    inline static const platform::WaitRealSeconds wfs0_15{0.15};
    inline static const platform::WaitSeconds wfs0_5{0.5};
    inline static const platform::WaitRealSeconds wfs1{1};
    inline static const platform::WaitSeconds wfs1_5{1.5};
    inline static const platform::WaitSeconds wfs2{2};
    inline static const platform::WaitRealSeconds wfs2_unscaled{2};
    inline static const platform::WaitSeconds wfs3{3};
};

}  // namespace Orvane::Services::DevTools

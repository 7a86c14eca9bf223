/*
 * Spends one draw of the process-wide generator per call, whatever the rate.
 */
#include "core/collections/RandomUtils.h"

#include "platform/random/Random.h"

namespace Orvane::Tools::Extensions {

bool RandomUtils::RandomBool(float successRate) {
    return successRate >= platform::Random::Value();
}

}  // namespace Orvane::Tools::Extensions

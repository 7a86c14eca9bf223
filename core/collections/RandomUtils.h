#pragma once
// A random yes or no from the process-wide generator.

namespace Orvane::Tools::Extensions {

class RandomUtils {
public:
    // True when successRate is at least a draw in [0, 1] (both ends included): 1 is always true, 0 almost never.
    static bool RandomBool(float successRate = 0.5f);
};

}  // namespace Orvane::Tools::Extensions

#pragma once
// The "chests" module of the selected application, read at each use: the wait bought by one unit of premium
// currency, the wait one acceleration takes off and the number of slots. A missing key reads as 0.

#include <cstdint>

#include "backend/Application.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::MetaGame::Chest {

struct ChestConfig {
    static constexpr const char* MODULE = "chests";
    static constexpr const char* kNoModule = "The application has no chests module";
    static constexpr const char* kInvalidTimePerCurrency = "Invalid chests configuration: timePerCurrency";

    // Throws kNoModule when the application (or its module) is missing.
    static ChestConfig Read(const Backend::Application* application);
    // The selected player application's module.
    static platform::Promise<ChestConfig> Selected();

    // ceil(ms / TimePerCurrency) in premium units. Throws kInvalidTimePerCurrency when TimePerCurrency is not above
    // 0 (a division by it is meaningless and no chest may open for free by it), and refuses a price beyond 32 bits.
    int32_t PriceFor(double milliseconds) const;

    double TimePerCurrency = 0;  ///< ms of waiting bought by one premium unit
    int64_t Acceleration = 0;    ///< ms one acceleration takes off the wait
    int32_t NbSlots = 0;
};

}  // namespace Orvane::Services::MetaGame::Chest

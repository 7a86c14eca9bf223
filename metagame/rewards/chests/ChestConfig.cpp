/*
 * Turns the application's chests module into numbers and converts a wait into a premium price.
 * Read copies the values out of the application, and PriceFor then works on that copy alone.
 */
#include "metagame/rewards/chests/ChestConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "backend/ApplicationController.h"

namespace Orvane::Services::MetaGame::Chest {

namespace {

constexpr double kPriceLimit = std::numeric_limits<int32_t>::max();

}  // namespace

ChestConfig ChestConfig::Read(const Backend::Application* application) {
    if (!application) throw std::runtime_error(kNoModule);
    const auto module = application->ModulesConfig.find(MODULE);
    if (module == application->ModulesConfig.end() || !module->second) throw std::runtime_error(kNoModule);
    const auto& json = *module->second;
    ChestConfig config;
    config.TimePerCurrency = json["timePerCurrency"].AsDouble();
    config.Acceleration = json["acceleration"].AsLong();
    const int64_t slots = json["nbSlots"].AsLong();
    // Clamped before narrowing, as a plain cast would wrap: -2 becomes 0, and 4294967299 becomes
    // 2147483647 instead of 3.
    config.NbSlots = static_cast<int32_t>(std::clamp<int64_t>(slots, 0, std::numeric_limits<int32_t>::max()));
    return config;
}

platform::Promise<ChestConfig> ChestConfig::Selected() {
    return Backend::ApplicationController::GetSelectedApplication(false).Then(
        [](const Backend::ApplicationController::ApplicationPtr& application) { return Read(application.get()); });
}

int32_t ChestConfig::PriceFor(double milliseconds) const {
    // Written as a negation so that NaN is refused too; an infinite value would bring a finite
    // wait's price down to 0.
    if (!(TimePerCurrency > 0) || !std::isfinite(TimePerCurrency)) throw std::runtime_error(kInvalidTimePerCurrency);
    // A started unit is paid in full: 90000 ms at 60000 ms per unit is 1.5, so 2. A negative wait
    // costs 0.
    const double price = std::ceil(std::max(milliseconds, 0.0) / TimePerCurrency);
    if (!(price <= kPriceLimit)) {
        throw std::runtime_error("The chest's price is beyond " + std::to_string(std::numeric_limits<int32_t>::max()));
    }
    return static_cast<int32_t>(price);
}

}  // namespace Orvane::Services::MetaGame::Chest

/*
 * Keeps the working balance in memory and writes it through to the data cache. OnCreate claims the
 * single instance and then loads the stored balance. Both forms of BuyCoins change the balance
 * through AddCoins, which clamps, saves and then refreshes the counters; RestCoins follows the
 * same order. Counters are held by weak reference checks: dead ones are dropped at the next
 * refresh.
 */
#include "game/race/economy/CoinsController.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "core/data/DataCache.h"
#include "game/race/common/TipsManager.h"
#include "game/race/economy/CurrencyCounterBehaviour.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(CoinsController);

using Orvane::Libs::JSON::JSONNode;
using Orvane::Services::DevTools::Cache::DataCache;

namespace {

int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void CoinsController::Reflect(platform::TypeBuilder<CoinsController>& type) {
    type.Field("_dailyTryPrice", &CoinsController::_dailyTryPrice);
}

void CoinsController::OnCreate() {
    // A second component returns before Init, so it never reads the store and its own balance
    // stays 0.
    if (_instance && _instance.Get() != this) return;
    _instance = this;
    Init();
}

void CoinsController::OnDestroy() {
    // Only the owner gives up the instance; destroying a second component leaves the live wallet
    // registered.
    if (_instance.Get() == this) _instance = {};
}

void CoinsController::Init() {
    const auto stored = DataCache::GetValue(kSaveKey);
    if (!stored) {
        _currentCoins = 0;
    } else if (stored->IsNumber() || stored->IsString()) {
        _currentCoins = stored->AsInt();
    } else {
        platform::Log::Warningf("[CoinsController] the stored balance is not a number ({}); it reads as 0",
                                stored->ToString());
        _currentCoins = 0;
    }
}

void CoinsController::AddCoins(int32_t amount) {
    // Widened before adding: 2147483600 + 99999 is 2147583599 in 64 bits and is then clamped to
    // 2147483647.
    _currentCoins = ClampToInt32(static_cast<int64_t>(_currentCoins) + amount);
    Save();
    UpdateCounters();
}

bool CoinsController::BuyCoins(int32_t price, const std::string& location) {
    if (price < 0) {
        platform::Log::Warningf("[CoinsController] a negative price ({}) at {} is refused", price, location);
        return false;
    }
    if (_currentCoins < price) {
        if (TipsManager* tips = TipsManager::Instance()) {
            tips->Show(kNotEnoughCoins);
        } else {
            platform::Log::Warningf("[CoinsController] no toast to show \"{}\" at {}", kNotEnoughCoins, location);
        }
        return false;
    }
    // The price is at least 0 here, so its negation fits in 32 bits. A balance of 700 and a price
    // of 500 leave 200.
    AddCoins(-price);
    return true;
}

bool CoinsController::BuyCoins(int32_t price, const std::string& location, const std::function<bool()>& grant) {
    if (!BuyCoins(price, location)) return false;
    bool granted = false;
    try {
        // The payment is already saved and shown while the grant runs. An empty grant counts as a
        // failed one and is refunded below.
        granted = grant && grant();
    } catch (...) {
        AddCoins(price);
        throw;
    }
    if (!granted) {
        platform::Log::Warningf("[CoinsController] the grant bought at {} failed; {} coins are given back", location,
                                price);
        // Added to the balance as it is now, not restored from an earlier copy, so coins the grant
        // itself added or spent stay counted.
        AddCoins(price);
    }
    return granted;
}

void CoinsController::RestCoins() {
    // Not AddCoins(-balance): the lowest balance has no 32-bit negation.
    _currentCoins = 0;
    Save();
    UpdateCounters();
}

void CoinsController::AddCounter(CurrencyCounterBehaviour* counter) {
    if (!counter) return;
    for (const auto& registered : _counterBehaviours) {
        if (registered.Get() == counter) return;
    }
    _counterBehaviours.emplace_back(counter);
    counter->UpdateUI(_currentCoins);
}

void CoinsController::RemoveCounter(CurrencyCounterBehaviour* counter) {
    std::erase_if(_counterBehaviours, [counter](const auto& registered) { return registered.Get() == counter; });
}

void CoinsController::Save() const {
    DataCache::CacheValue(kSaveKey, JSONNode::FromObject(_currentCoins), -1);
}

void CoinsController::UpdateCounters() {
    // A counter destroyed without unregistering (its object went with a scene) is dropped here.
    std::erase_if(_counterBehaviours, [](const auto& registered) { return !registered; });
    // Iterates over a copy, because a counter that registers or unregisters during its refresh
    // would invalidate the iterators; the check in the loop passes over one destroyed meanwhile.
    const auto counters = _counterBehaviours;
    for (const auto& counter : counters) {
        if (counter) counter->UpdateUI(_currentCoins);
    }
}

#pragma once
// The game's only wallet: one balance of coins, saved in the data cache on every change, spent only when it covers
// the price (otherwise the toast "金币不足！" is shown and nothing is spent), and shown by every registered coin
// counter on screen.
//
// Stored under "SaveCurrentCoins" as a JSON number that never expires; a missing entry reads as 0. The balance is a
// 32-bit number: changes add in 64 bits and the result is clamped to the 32-bit range, so no amount or stored value
// can overflow it. A stored value is read with the JSON model's saturating read: a number truncated toward zero and
// clamped, numeric text as its number, anything else (other text, true, an object) as 0. Negative balances stay
// possible through AddCoins, as callers that subtract without checking rely on.
//
// One wallet per run: a second component, created while the first lives, stays inactive as a wallet. It must be
// created before the game controller's initialisation reads it (its execution order is below the default).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class CurrencyCounterBehaviour;

class CoinsController : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<CoinsController>& type);
    static constexpr int ExecutionOrder = -100;

    static constexpr const char* kSaveKey = "SaveCurrentCoins";
    static constexpr const char* kNotEnoughCoins = "金币不足！";

    // The live wallet, or null.
    static CoinsController* Instance() { return _instance.Get(); }

    // Reads the stored balance.
    void Init();
    int32_t GetCurrentCoins() const { return _currentCoins; }
    // Adds (or, negative, subtracts) and clamps to the 32-bit range; saves, then refreshes every counter in
    // registration order.
    void AddCoins(int32_t amount);
    // Spends the price when the balance covers it (a price equal to the balance leaves 0). Otherwise shows
    // "金币不足！" and changes nothing. A negative price is refused (false, nothing shown or changed): it would be
    // a grant disguised as a payment.
    bool BuyCoins(int32_t price, const std::string& location);
    // BuyCoins, then the grant the payment buys: when the grant fails (returns false or throws) the price is given
    // back and the result is false, so payment and grant succeed or fail together. A throw goes on to the caller
    // after the refund.
    bool BuyCoins(int32_t price, const std::string& location, const std::function<bool()>& grant);

    bool IsEnoughToBuyDailyTry() const { return _currentCoins >= _dailyTryPrice; }
    int32_t GetDailyPrice() const { return _dailyTryPrice; }
    bool BuyDailyTry() { return BuyCoins(_dailyTryPrice, "daily try"); }
    // Back to 0, saved.
    void RestCoins();
    void DebugAddLotOfCoins() { AddCoins(99999); }

    // Ignored for a missing or already registered counter; otherwise it shows the balance at once.
    void AddCounter(CurrencyCounterBehaviour* counter);
    void RemoveCounter(CurrencyCounterBehaviour* counter);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Save() const;
    void UpdateCounters();

    inline static platform::Ref<CoinsController> _instance;

    int32_t _currentCoins = 0;  ///< the balance in coins, as stored
    // Editor value: price in coins of one extra daily-race try.
    int32_t _dailyTryPrice = 500;
    std::vector<platform::Ref<CurrencyCounterBehaviour>> _counterBehaviours;  ///< the counters that show the balance
};

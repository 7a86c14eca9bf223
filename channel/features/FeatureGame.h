#pragma once
// What the channel-edition features ask of the game (the game controller implements it and registers itself when
// its scene starts): the edition flags, the stage and the daily view, the start of a chaos race, the menu runner's
// preview, and the coin wallet and timers the game owns. The features sit below the game in the build, so they
// reach it only through this interface; while none is registered (tests of a single panel, scenes without a game
// controller) they work on without the game.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class FeatureGame {
public:
    virtual ~FeatureGame() = default;

    // The registered game, or null while none lives.
    static FeatureGame* Current();
    // The component must implement FeatureGame; it stays registered until it is destroyed or replaced.
    static void Register(platform::Component& game);
    // The game's toast, or the channel layer's while no game lives.
    static void Toast(const std::string& text);

    // The prize edition's lucky draw and notices.
    virtual bool IsVessaVersion() const = 0;
    // The channel is "vivo".
    virtual bool IsVivoVersion() const = 0;
    // The stage index, 0 for the first stage.
    virtual int GetCurrentStage() const = 0;
    virtual bool IsDailyModeActive() const = 0;

    // Whether a race may be launched now (a launch under way, a race or an end screen say no).
    virtual bool CanLaunch() const = 0;
    // Leaves the daily view when it is active.
    virtual void LeaveDailyView() = 0;
    // Prepares a chaos race with the player as the eagle or as a chick.
    virtual void PlayChaosMode(bool playerIsEagle) = 0;
    // False when the launch was refused.
    virtual bool LaunchGame() = 0;

    // The menu runner wears the skin, trail and tag of these shop ids (an empty id keeps the selected item).
    virtual void TempEquipPlayer(const std::array<std::string, 3>& itemIds) = 0;
    virtual void SetSkinGiftRenderTexture() = 0;
    virtual void ShowPlayerInTexture() = 0;
    virtual void HidePlayerTexture() = 0;
    // Re-dresses the player's runner with the selected items (outside a race and outside the end screen).
    virtual void EquipPlayer() = 0;
    virtual void HideVivoCenterButton() = 0;

    // The wallet: spends the price and runs the grant; when the grant fails the price is given back, so the payment
    // and what it buys succeed or fail together. A short balance shows the wallet's toast and returns false.
    virtual bool BuyCoins(int32_t price, const std::string& location, const std::function<bool()>& grant) = 0;
    // Seconds left on a persisted count-down of the game's timer, 0 when there is none or it is over.
    virtual double GetRemainTime(const std::string& key) const = 0;
    // Stores the count-down's end, that many seconds from now on the device clock.
    virtual void SaveDateTime(const std::string& key, double secondsFromNow) = 0;
    // Runs the stored count-down (nothing when it is over): `timeUp` at its end, and its remaining time published
    // as the timer's count-down text.
    virtual void StartCountDown(const std::string& key, std::function<void()> timeUp) = 0;
    // Runs the action after that many seconds of game time.
    virtual void AddDelayInvoke(float seconds, std::function<void()> action) = 0;
    // The game's one-line toast.
    virtual void ShowTips(const std::string& text) = 0;
    // Random letters (a-z, A-Z) and random decimal digits, from the game's shared generator.
    virtual std::string RandomString(int length) = 0;
    virtual std::string RandomNumbers(int length) = 0;
    // The menu runner's idle pose.
    virtual void PlayerIdle() = 0;
    // Width, height, x and y of the native advert's rectangle.
    virtual std::array<int32_t, 4> GetNativeAdPosAndSize() const = 0;

private:
    inline static platform::Ref<platform::Component> _current;
};

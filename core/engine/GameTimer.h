#pragma once
// The play-time clock the analytics events read: real seconds since start-up, less the time the app spent out of
// focus. It starts on the first GetTime and from then on always keeps one focus action queued on the main-thread
// executor. Main thread only.

namespace Orvane::Tools::Engine {

class GameTimer {
public:
    static float GetTime();
    static void Init();
    // A gain subtracts the time since the loss before it; a gain with no loss pending subtracts nothing.
    static void OnAppFocus(bool hasFocus);

private:
    inline static bool _isInit = false;
    inline static float _focusOutTime = 0;
    inline static float _focusInTime = 0;  // kept for the record; nothing reads it
    inline static float _baseTime = 0;
    // Set by a loss, cleared by the gain that ends it: without it a gain would subtract the time since start-up.
    inline static bool _focusLostPending = false;
};

}  // namespace Orvane::Tools::Engine

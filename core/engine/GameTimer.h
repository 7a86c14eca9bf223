#pragma once
// The play-time clock the analytics events read: real seconds since start-up, less the time the app spent out of
// focus. It starts on the first GetTime and from then on always keeps one focus action queued on the main-thread
// executor. Main thread only; its state lasts one run of the game.

namespace Orvane::Tools::Engine {

class GameTimer {
public:
    static float GetTime();
    static void Init();
    // A gain subtracts the time since the loss before it; a gain with no loss pending subtracts nothing.
    static void OnAppFocus(bool hasFocus);

private:
    // The clock's fields belong to one run (one host): a new run starts the clock afresh.
    struct State {
        bool _isInit = false;
        float _focusOutTime = 0;
        float _focusInTime = 0;  // kept for the record; nothing reads it
        float _baseTime = 0;
        // Set by a loss, cleared by the gain that ends it: without it a gain would subtract the time since start-up.
        bool _focusLostPending = false;
    };
    static State& ThisRun();
};

}  // namespace Orvane::Tools::Engine

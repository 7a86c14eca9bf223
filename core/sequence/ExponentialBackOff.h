#pragma once
// Retries an attempt with a delay that grows by a factor after each failure: the caller starts it, then reports each
// attempt's outcome with Failed or Succeded. The waits are sequences on the main-thread executor. Main thread only.
//
// With a first delay d and a factor m the retries wait d, d*m, d*m^2, ...; the attempt gets the number of failures so
// far (0 for the first). Once `maximumRepetition` failures are reported (-1: never) it has failed for good.

#include <functional>
#include <limits>
#include <memory>

namespace Orvane::Services::DevTools {
class Sequence;
}

namespace Orvane::Tools::Class {

class ExponentialBackOff {
public:
    using Attempt = std::function<void(int)>;

    ExponentialBackOff(Attempt actionToRepeat, float intitialTimeToWait, float multiplicator,
                       int maximumRepetition = std::numeric_limits<int>::max());
    // A pending retry never runs after its owner is gone.
    ~ExponentialBackOff();
    ExponentialBackOff(const ExponentialBackOff&) = delete;
    ExponentialBackOff& operator=(const ExponentialBackOff&) = delete;

    void Start();
    void Failed();
    // Also stops a pending retry, so that a success is never followed by another attempt.
    void Succeded();
    void Reset();

    int RepetitionIndex() const { return _nbRepeated; }
    bool HasFailed() const { return _hasFailed; }
    bool HasSucceded() const { return _hasSucceded; }
    bool IsPending() const { return !_hasSucceded && !_hasFailed; }
    float CurrentDelay() const { return _currentDelay; }

private:
    void StopPendingRetry();

    Attempt _actionToRepeat;
    float _initialTimeToWait;
    float _multiplicator;
    float _currentDelay;
    bool _hasSucceded = false;
    int _nbRepeated = 0;
    int _maximumRepetition;
    bool _hasFailed = false;
    std::shared_ptr<Services::DevTools::Sequence> _currentSequence;
};

}  // namespace Orvane::Tools::Class

/*
 * Holds the state of a retry loop that its owner drives: Start calls the attempt at once, and a
 * reported failure either schedules the next call or ends the loop. The delay and the failure
 * count carry over between failures, and Start and Reset set both back.
 */
#include "core/sequence/ExponentialBackOff.h"

#include <utility>

#include "core/sequence/Sequence.h"

namespace Orvane::Tools::Class {

using Orvane::Services::DevTools::Sequence;

ExponentialBackOff::ExponentialBackOff(Attempt actionToRepeat, float intitialTimeToWait, float multiplicator,
                                       int maximumRepetition)
    : _actionToRepeat(std::move(actionToRepeat)),
      _initialTimeToWait(intitialTimeToWait),
      _multiplicator(multiplicator),
      _currentDelay(intitialTimeToWait),
      _maximumRepetition(maximumRepetition) {
    Reset();
}

ExponentialBackOff::~ExponentialBackOff() {
    // StopNow lets the wait in progress finish but runs no later step, so the retry's call (which reads this
    // object) never comes.
    StopPendingRetry();
}

void ExponentialBackOff::StopPendingRetry() {
    // StopNow logs a warning for a sequence that is not running, hence the test.
    if (_currentSequence && _currentSequence->IsRunning()) _currentSequence->StopNow();
}

void ExponentialBackOff::Start() {
    Reset();
    // Reset leaves the object idle, marked as succeeded; this makes it pending before the attempt
    // runs, since the attempt may report its outcome from inside the call.
    _hasSucceded = false;
    _actionToRepeat(_nbRepeated);
}

void ExponentialBackOff::Failed() {
    _hasSucceded = false;
    ++_nbRepeated;
    // With a maximum of 3, failures 1 and 2 schedule retries and the third ends the loop: three
    // attempts in all.
    if (_nbRepeated >= _maximumRepetition && _maximumRepetition != -1) {
        _hasFailed = true;
        return;
    }
    StopPendingRetry();
    _currentSequence = Sequence::Create();
    _currentSequence->AddDelay(_currentDelay).AddAction([this] { _actionToRepeat(_nbRepeated); });
    _currentSequence->Run();
    // Grown only after the wait is set up, so the first retry waits the initial delay.
    _currentDelay *= _multiplicator;
}

void ExponentialBackOff::Succeded() {
    StopPendingRetry();
    _hasSucceded = true;
    _hasFailed = false;
    _currentDelay = _initialTimeToWait;
}

void ExponentialBackOff::Reset() {
    StopPendingRetry();
    _hasFailed = false;
    _hasSucceded = true;
    _currentDelay = _initialTimeToWait;
    _nbRepeated = 0;
}

}  // namespace Orvane::Tools::Class

#pragma once
// What the routine scheduler needs of whoever starts routines (a behaviour): a name for log lines and whether it may
// run routines now. The scheduler keeps the count of the owner's live routines so that stopping none costs nothing.

#include <cstddef>
#include <string>

namespace platform {

class RoutineOwner {
public:
    // The name error lines carry ("<name>: <what>").
    virtual std::string RoutineOwnerName() const = 0;
    // False while the owner is inactive, disabled or being destroyed: starting a routine is then refused.
    virtual bool CanStartRoutines() const = 0;

protected:
    RoutineOwner() = default;
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;
    ~RoutineOwner() = default;

    size_t LiveRoutineCount() const { return _liveRoutines; }

private:
    friend class RoutineScheduler;
    size_t _liveRoutines = 0;
};

}  // namespace platform

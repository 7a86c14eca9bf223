#pragma once
// The play-time counter: one step a second of real time, whatever the game's time scale, on its own object (the
// template "HongBaoTiemCtrl") that outlives scene loads. Each step counts a second of today's play, resets the day
// after local midnight and offers the envelope of a node once its threshold is reached. Time while the app is in
// the background is not counted: the pending step counts once after the return, no more.

#include <memory>

#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class TimeData;

class HongBaoTimeCtrl : public platform::Behaviour {
public:
    static constexpr const char* kTemplate = "HongBaoTiemCtrl";

    static void Reflect(platform::TypeBuilder<HongBaoTimeCtrl>& type);

    // The run's counter, made from its template on first use.
    static HongBaoTimeCtrl& inst();
    // Starts counting, or starts again without touching the record when it already counts.
    void StarTotalTime();

    static int __TotleSecondTime();
    static void __TotleSecondTime(int seconds);
    static int __TimeNodes();
    static void __TimeNodes(int index);

    const std::shared_ptr<TimeData>& Nodes() const { return _timeData; }
    bool IsCounting() const;

protected:
    void OnCreate() override;

private:
    platform::Routine Count();
    void Step();

    std::shared_ptr<TimeData> _timeData;
    platform::RoutineHandle _counting;
};

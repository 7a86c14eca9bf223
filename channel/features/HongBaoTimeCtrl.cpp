/*
 * Counts play time in a routine that runs Step after each real second unless the host is paused.
 * Step adds to the record, clears it on a new day and opens the envelope window when the current
 * node's threshold is met. The total and the node index live in HongBaoTimeData, and each static
 * setter saves that record at once. Creating the object does not start the count; StarTotalTime
 * does.
 */
#include "channel/features/HongBaoTimeCtrl.h"

#include "channel/features/HongBaoTimeData.h"
#include "channel/features/HongbaoUIs.h"
#include "channel/features/HongbaoWin.h"
#include "channel/features/TimeData.h"
#include "platform/content/Templates.h"
#include "platform/loop/Host.h"
#include "platform/loop/RunState.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace {

platform::RunState<platform::Ref<HongBaoTimeCtrl>> s_inst;

}  // namespace

void HongBaoTimeCtrl::Reflect(platform::TypeBuilder<HongBaoTimeCtrl>& /*type*/) {}

HongBaoTimeCtrl& HongBaoTimeCtrl::inst() {
    platform::Ref<HongBaoTimeCtrl>& held = s_inst.Get();
    // A counter already marked for destruction is replaced, not handed out.
    if (HongBaoTimeCtrl* live = held.Get(); live && !live->IsDestroyPending()) return *live;
    platform::SceneObject& object = platform::Templates::Instantiate(kTemplate);
    object.Manager().MakePersistent(object);
    HongBaoTimeCtrl* made = object.GetComponent<HongBaoTimeCtrl>();
    if (!made) throw std::runtime_error(std::string("The template ") + kTemplate + " has no HongBaoTimeCtrl");
    held = made;
    return *made;
}

void HongBaoTimeCtrl::OnCreate() {
    _timeData = TimeData::Shared();
}

void HongBaoTimeCtrl::StarTotalTime() {
    // Without this stop two loops would run side by side and count two seconds for each real one.
    if (_counting) StopRoutine(_counting);
    _counting = StartRoutine(Count());
}

bool HongBaoTimeCtrl::IsCounting() const {
    return _counting.IsRunning();
}

platform::Routine HongBaoTimeCtrl::Count() {
    while (true) {
        co_await platform::WaitRealSeconds(1);
        // Frames may go on in the background; none of that time is play.
        if (platform::Host::Current().IsPaused()) continue;
        Step();
    }
}

void HongBaoTimeCtrl::Step() {
    __TotleSecondTime(__TotleSecondTime() + 1);
    // Tested after the increment, so the second that discovers the new day is cleared as well. The
    // call also stores the new day, so the reset does not repeat on the next step.
    if (HongBaoTimeData::inst().IsDataTimeSpine()) {
        __TotleSecondTime(0);
        __TimeNodes(0);
    }
    const HongBaoTimeData& data = HongBaoTimeData::inst();
    const auto& nodes = _timeData->_listTimeNodes;
    // The range test keeps a stored index that the table does not cover from reading past it. Once
    // the threshold is met the condition stays true on later steps, and Show is called each
    // second, until the index or the total changes.
    if (data._timeNodes >= 0 && data._timeNodes < static_cast<int>(nodes.size()) &&
        data.__totleSecondTime >= nodes[static_cast<size_t>(data._timeNodes)].second_time) {
        HongbaoStarter::HongbaoUIs::inst().Show<HongbaoStarter::HongbaoWin>(nullptr, 1);
    }
}

int HongBaoTimeCtrl::__TotleSecondTime() {
    return HongBaoTimeData::inst().__totleSecondTime;
}

void HongBaoTimeCtrl::__TotleSecondTime(int seconds) {
    HongBaoTimeData& data = HongBaoTimeData::inst();
    data.__totleSecondTime = seconds;
    data.Save();
}

int HongBaoTimeCtrl::__TimeNodes() {
    return HongBaoTimeData::inst()._timeNodes;
}

void HongBaoTimeCtrl::__TimeNodes(int index) {
    HongBaoTimeData& data = HongBaoTimeData::inst();
    data._timeNodes = index;
    data.Save();
}

SKYDASH_REGISTER_COMPONENT(HongBaoTimeCtrl);

/*
 * Keeps the counting day, its seconds and its node index in memory and writes them to the store as
 * one JSON record. Callers share the object that inst() loads, and a change to its fields is
 * stored only when Save runs. IsDataTimeSpine moves the day forward but leaves clearing the
 * seconds and the index to its caller.
 */
#include "channel/features/HongBaoTimeData.h"

#include <optional>

#include "channel/features/StoredDay.h"
#include "channel/features/StoredRecord.h"
#include "platform/loop/RunState.h"

namespace {

platform::RunState<std::optional<HongBaoTimeData>> s_inst;

}  // namespace

HongBaoTimeData& HongBaoTimeData::inst() {
    std::optional<HongBaoTimeData>& held = s_inst.Get();
    if (!held) held = Load();
    return *held;
}

HongBaoTimeData HongBaoTimeData::Load() {
    HongBaoTimeData data;
    // With no stored record the defaults stand: node 0, no seconds and no day.
    if (auto stored = StoredRecord::Read(SAVE_KEY)) {
        StoredRecord::ReadInt(*stored, "_timeNodes", data._timeNodes);
        StoredRecord::ReadInt(*stored, "__totleSecondTime", data.__totleSecondTime);
        StoredRecord::ReadString(*stored, "StartTimeData", data.StartTimeData);
    }
    return data;
}

std::string HongBaoTimeData::ToJson() const {
    auto record = Orvane::Libs::JSON::JSONObject::Make();
    record->Add("_timeNodes", _timeNodes);
    record->Add("__totleSecondTime", __totleSecondTime);
    record->Add("StartTimeData", StartTimeData);
    return record->ToString();
}

void HongBaoTimeData::Save() const {
    StoredRecord::Write(SAVE_KEY, ToJson());
}

date::local_days HongBaoTimeData::GetStartTime() const {
    if (StartTimeData == kNoDay) return StoredDay::Today();
    return StoredDay::ParseMoment(StartTimeData).value_or(StoredDay::Today());
}

bool HongBaoTimeData::IsDataTimeSpine() {
    const date::local_days today = StoredDay::Today();
    const std::optional<date::local_days> start =
        StartTimeData == kNoDay ? std::nullopt : StoredDay::ParseMoment(StartTimeData);
    if (!start) {
        StartTimeData = StoredDay::MidnightText(today);
        Save();
        return false;
    }
    // Whole local days are compared, so 23:59 to 00:01 already counts as one. A start later than
    // today gives a negative difference and leaves the record alone.
    if (today - *start < date::days{1}) return false;
    StartTimeData = StoredDay::MidnightText(today);
    Save();
    return true;
}

#pragma once
// The play time counted today: the index of the next node to claim, the seconds counted on the counting day and
// that day itself, kept under SAVE_KEY as the JSON text of its fields in this order. The day is the device's local
// midnight in ISO 8601 with its offset; "000" means no day yet, and older saves' culture date texts still read.

#include <string>

#include <date/date.h>

class HongBaoTimeData {
public:
    static constexpr const char* SAVE_KEY = "HongBaoTimeData_KEY";
    static constexpr const char* kNoDay = "000";

    int _timeNodes = 0;
    int __totleSecondTime = 0;
    std::string StartTimeData = kNoDay;

    // The run's record, read from the store on first use.
    static HongBaoTimeData& inst();
    static HongBaoTimeData Load();
    // Writes the record and commits the store.
    void Save() const;
    std::string ToJson() const;

    // True once a whole local day has passed since the counting day, which then becomes today (and is saved). A day
    // not set yet, or one that cannot be read, becomes today first.
    bool IsDataTimeSpine();
    // The counting day (today when none is set or it cannot be read).
    date::local_days GetStartTime() const;
};

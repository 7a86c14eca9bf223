#pragma once
// The play-time nodes of a day (content/resources/Hongbao/TimeData.json): each node is reached after so many
// seconds of play on the day and pays an envelope, a larger one while the balance is below 25元. Rows are checked
// when the table loads, so a node never has a threshold below one second or a negative amount.

#include <memory>
#include <string>
#include <vector>

#include "channel/features/StoredRecord.h"
#include "platform/reflect/SettingsAsset.h"

namespace platform {
template <class T>
class TypeBuilder;
}

struct TimeNodesInfo {
    std::string _time_node;
    int second_time = 0;
    float mini_amount = 0;
    float max_amount = 0;

    static void Reflect(platform::TypeBuilder<TimeNodesInfo>& type);

    StoredRecord::Fen MiniFen() const;
    StoredRecord::Fen MaxFen() const;
};

class TimeData : public platform::SettingsAsset {
public:
    static constexpr const char* kPath = "Hongbao/TimeData";

    std::vector<TimeNodesInfo> _listTimeNodes;

    static void Reflect(platform::TypeBuilder<TimeData>& type);

    // The shipped table, loaded and checked once. A bad row stops its load: one error line names the file and the
    // row, and an empty table stands in. Throws ContentError when there is no table at all.
    static std::shared_ptr<TimeData> Shared();
    // Throws ContentError (file, row) for a threshold below 1 or a negative amount.
    void Check(const std::string& file) const;
};

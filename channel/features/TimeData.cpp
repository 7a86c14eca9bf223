/*
 * Supplies the play-time node table and converts its yuan amounts to whole fen. Shared() loads the
 * table, runs Check on an object it has not judged yet and remembers the verdict by pointer.
 * Callers therefore get either a table that passed or an empty one.
 */
#include "channel/features/TimeData.h"

#include <fmt/format.h>
#include <cmath>
#include <mutex>

#include "platform/content/Resources.h"
#include "platform/log/Log.h"
#include "platform/reflect/ContentError.h"
#include "platform/reflect/Reflect.h"

namespace {

StoredRecord::Fen ToFen(float yuan) {
    // Rounding matters because a float rarely holds a decimal exactly: 0.29 is stored as about
    // 0.28999999, which gives 28.999999 and would be cut to 28 fen, while round gives 29.
    return static_cast<StoredRecord::Fen>(std::round(static_cast<double>(yuan) * 100));
}

}  // namespace

void TimeNodesInfo::Reflect(platform::TypeBuilder<TimeNodesInfo>& type) {
    type.Field("_time_node", &TimeNodesInfo::_time_node)
        .Field("second_time", &TimeNodesInfo::second_time)
        .Field("mini_amount", &TimeNodesInfo::mini_amount)
        .Field("max_amount", &TimeNodesInfo::max_amount);
}

StoredRecord::Fen TimeNodesInfo::MiniFen() const {
    return ToFen(mini_amount);
}

StoredRecord::Fen TimeNodesInfo::MaxFen() const {
    return ToFen(max_amount);
}

void TimeData::Reflect(platform::TypeBuilder<TimeData>& type) {
    type.Field("_listTimeNodes", &TimeData::_listTimeNodes);
}

std::shared_ptr<TimeData> TimeData::Shared() {
    static std::mutex lock;
    static std::shared_ptr<TimeData> checked;
    static std::shared_ptr<TimeData> refused;
    // The lock covers the load as well as both remembered pointers, so two threads cannot check
    // the same table at once.
    std::lock_guard guard(lock);
    std::shared_ptr<TimeData> table = platform::Resources::Load<TimeData>(kPath);
    if (!table) throw platform::ContentError(std::string("resources/") + kPath + ".json", "", "missing");
    // Identity decides: a reloaded table is a new object and is checked again. Holding the
    // shared_ptr keeps the old address from being reused by a different table.
    if (table == checked) return table;
    // A refused table pays nothing: the day has no nodes, so no envelope is offered for play time.
    if (table != refused) {
        try {
            table->Check(std::string("resources/") + kPath + ".json");
            checked = table;
            return table;
        } catch (const platform::ContentError& error) {
            platform::Log::Error(error.what());
            // Remembered so that later calls with the same object skip the check and do not repeat
            // the error line.
            refused = table;
        }
    }
    return std::make_shared<TimeData>();
}

void TimeData::Check(const std::string& file) const {
    for (size_t row = 0; row < _listTimeNodes.size(); ++row) {
        const TimeNodesInfo& node = _listTimeNodes[row];
        std::string problem;
        if (node.second_time < 1) {
            problem = fmt::format("second_time {} is below 1", node.second_time);
        } else if (!(node.mini_amount >= 0) || !(node.max_amount >= 0)) {
            // Written as !(x >= 0) so that NaN is refused too; x < 0 would be false for NaN and
            // let it through.
            problem = "an amount is negative";
        }
        if (!problem.empty()) {
            // The first bad row ends the check. Rows are counted from 0, so the second entry is
            // reported as row 1.
            throw platform::ContentError(file, fmt::format("_listTimeNodes row {}", row), problem);
        }
    }
}

SKYDASH_REGISTER_STRUCT(TimeNodesInfo);
SKYDASH_REGISTER_ASSET(TimeData);

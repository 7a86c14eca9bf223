/*
 * Converts the current score and the table of best scores per rank to and from JSON. Init replaces
 * the table instead of merging into it, and ToJSON writes the shape that Init reads. SetScore
 * saves by itself, while SetBestScore changes only the table in memory.
 */
#include "backend/ScoreSaveModule.h"

#include "platform/json/JSON.h"

namespace Orvane::Services::CustomUserData {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONObject;

ScoreSaveModule::ScoreSaveModule() : DataSaveModule(-1, TIME_UNIT::Seconds, false) {
    Reset();
}

void ScoreSaveModule::Init(const JSONObjectPtr& json) {
    // Emptied before the checks, so a record without a BestScores array leaves no entries from an
    // earlier one.
    bestScores = {};
    if (!json) return;
    _score = (*json)["score"].AsInt();
    const auto best = json->GetNode("BestScores");
    if (!best || !best->IsArray()) return;
    for (const auto& entry : best->Children()) {
        // A malformed entry is skipped and the rest are still read.
        if (!entry || !entry->IsObject()) continue;
        bestScores.insert_or_assign((*entry)["rankId"].Value(), (*entry)["score"].AsInt());
    }
}

ScoreSaveModule::JSONObjectPtr ScoreSaveModule::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("score", _score);
    auto best = JSONArray::Make();
    for (const auto& [rankId, score] : bestScores) {
        auto entry = JSONObject::Make();
        entry->Add("rankId", rankId);
        entry->Add("score", score);
        best->Add(entry);
    }
    json->Add("BestScores", best);
    return json;
}

void ScoreSaveModule::Reset() {
    _score = 0;
    bestScores = {};
}

void ScoreSaveModule::SetScore(int32_t score) {
    _score = score;
    Save();
}

int32_t ScoreSaveModule::GetBestScore(const std::string& rankId) const {
    auto found = bestScores.find(rankId);
    // A result of 0 can also be a stored score of 0; only bestScores itself tells the two apart.
    return found == bestScores.end() ? 0 : found->second;
}

}  // namespace Orvane::Services::CustomUserData

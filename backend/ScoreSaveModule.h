#pragma once
// The player's score and best score per ranking, as one part of the save data.

#include <cstdint>
#include <string>

#include "backend/DataSaveModule.h"
#include "platform/collections/OrderedMap.h"

namespace Orvane::Services::CustomUserData {

class ScoreSaveModule : public DataSaveModule {
public:
    ScoreSaveModule();

    using DataSaveModule::Init;
    // "score", and each object of "BestScores" by its "rankId" (one entry per rank id, the last one winning).
    void Init(const JSONObjectPtr& json) override;
    // {"score": n, "BestScores": [{"rankId": id, "score": n}, ...]}, in map order.
    JSONObjectPtr ToJSON() const override;
    void Reset() override;

    int32_t Score() const { return _score; }
    // Also caches the module.
    void SetScore(int32_t score);
    void SetBestScore(int32_t score, const std::string& rankId) { bestScores.insert_or_assign(rankId, score); }
    // 0 without an entry.
    int32_t GetBestScore(const std::string& rankId) const;

    platform::OrderedMap<std::string, int32_t> bestScores;

private:
    int32_t _score = 0;
};

}  // namespace Orvane::Services::CustomUserData

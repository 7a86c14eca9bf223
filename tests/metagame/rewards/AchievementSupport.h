#pragma once
// Achievement runs: the shop run over the shipped catalogue (tests/metagame/shop), a read-only folder that also holds
// a small "achievements.json", the catalogue in memory forgotten at each start as the app's next start would, and the
// log lines of the run.

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "core/data/DataCache.h"
#include "metagame/rewards/AchievementsCatalogue.h"
#include "metagame/rewards/AchievementsController.h"
#include "platform/log/Log.h"
#include "tests/metagame/shop/ShopSupport.h"

namespace achievementtest {

using Orvane::Services::MetaGame::Achievements::AchievementsController;
using Orvane::Services::MetaGame::Achievements::Model::Achievement;
using Orvane::Services::MetaGame::Achievements::Model::AchievementPtr;
using Orvane::Services::MetaGame::Achievements::Model::AchievementsCatalogue;
using Orvane::Services::MetaGame::Achievements::Model::AchievementsCataloguePtr;

// Thresholds written out of order; "wins" pays a board, a trail and shields; "combo" pays magnets twice; "broken" is
// not an achievement at all.
inline constexpr const char* kFile = R"([{
  "wins": {"name": "Wins", "description": "Win races", "thresholds": [
    {"xp": 3, "description": "Thirty", "value": 30, "prize": {"category_id": "boosts", "product_id": "shield", "quantity": 1}},
    {"xp": 1, "description": "Ten", "value": 10, "prize": {"category_id": "boards", "product_id": "oak", "quantity": 1}},
    {"xp": 2, "description": "Twenty", "value": 20, "prize": {"category_id": "trails", "product_id": "spark", "quantity": 1}}]},
  "jumps": {"name": "Jumps", "thresholds": [
    {"value": 5, "prize": {"category_id": "boosts", "product_id": "magnet", "quantity": 2}}]},
  "combo": {"name": "Combo", "thresholds": [
    {"value": 1, "prize": {"category_id": "boosts", "product_id": "magnet", "quantity": 2}},
    {"value": 2, "prize": {"category_id": "boosts", "product_id": "magnet", "quantity": 2}}]},
  "broken": 7,
  "distance": {"name": "Distance", "thresholds": []}
}])";

// Every line the run logs, from any thread.
class LogLines : public platform::LogSink {
public:
    LogLines() { platform::Log::AddSink(this); }
    ~LogLines() override { platform::Log::RemoveSink(this); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    void Write(platform::LogLevel, std::string_view text) override {
        std::lock_guard lock(_mutex);
        _lines.emplace_back(text);
    }
    size_t Count(const std::string& part) {
        std::lock_guard lock(_mutex);
        size_t count = 0;
        for (const auto& line : _lines) count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
};

class AchievementRun : public shoptest::ShopRun {
protected:
    AchievementRun() {
        backendtest::WriteFile(readOnly / AchievementsCatalogue::FILE_PATH, kFile);
        std::filesystem::permissions(readOnly.Path(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        Forget();
        StartShop();
    }
    ~AchievementRun() override {
        std::filesystem::permissions(readOnly.Path(), std::filesystem::perms::owner_all);
        Forget();
    }

    static void Forget() { AchievementsCatalogue::Instance = nullptr; }
    // The next start over the same data folder.
    void StartAgain() {
        Settle(3);
        Restart();
        StartWithoutAccount();
        Forget();
        StartShop();
    }
    // As the backend's start-up chain does.
    void StartShop() { Value(Orvane::Services::MetaGame::Shop::ShopController::Init()); }

    AchievementPtr Get(const std::string& key) { return Value(AchievementsController::GetOne(key, false)); }
    // The record as stored under its own key, or none.
    Orvane::Libs::JSON::JSONObjectPtr Stored(const std::string& key) {
        return Orvane::Services::DevTools::Cache::DataCache::GetJSONObject(
            std::string(AchievementsCatalogue::CACHE_KEY) + "_" + key);
    }
    backendtest::AllLogTags tags;
    LogLines log;
};

}  // namespace achievementtest

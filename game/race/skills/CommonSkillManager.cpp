/*
 * Joins the skill tables, the stored levels and the timed boost behind one persistent component.
 * Instance creates it and runs Init, which loads the tables and hands them to SetSkillDatas to
 * copy the stored levels into memory. Most queries use that copy, and IsUsingSkill decides whether
 * size, speed and camera are changed at all. A timed use saves its end time, raises the flag and
 * lets the timer lower it again.
 */
#include "game/race/skills/CommonSkillManager.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "game/race/economy/TimerManager.h"
#include "platform/content/Resources.h"
#include "platform/device/DeviceClock.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

CommonSkillManager& CommonSkillManager::Instance() {
    // An instance already waiting for destruction counts as gone, so a new holder is made instead
    // of handing out an object about to vanish.
    if (CommonSkillManager* existing = _instance.Get(); existing && !existing->IsDestroyPending()) return *existing;
    platform::SceneObject& holder = platform::SceneObject::Create(kHolderName);
    platform::SceneManager::Current().MakePersistent(holder);
    CommonSkillManager& made = holder.AddComponent<CommonSkillManager>();
    _instance = &made;
    made.Init();
    return made;
}

void CommonSkillManager::OnDestroy() {
    // A replacement may have been registered while this one was waiting for destruction, and it
    // must keep its place.
    if (_instance.Get() == this) _instance = {};
}

void CommonSkillManager::Init() {
    std::shared_ptr<CommonSkillDatas> datas;
    try {
        datas = platform::Resources::Load<CommonSkillDatas>(CommonSkillDatas::kPath);
        // Inside the try because a malformed table throws here. The half-prepared data is then
        // dropped and an empty set takes its place, so the skills have no levels but the game runs
        // on.
        if (datas) datas->Init();
    } catch (const std::exception& e) {
        platform::Log::Errorf("[CommonSkillManager] the skill data cannot be read: {}", e.what());
        datas = nullptr;
    }
    if (!datas) datas = std::make_shared<CommonSkillDatas>();
    SetSkillDatas(std::move(datas));
}

void CommonSkillManager::SetSkillDatas(std::shared_ptr<CommonSkillDatas> datas) {
    _commonSkillDatas = std::move(datas);
    _skillPrefs = SkillPrefs();
    DicSkillLevel.clear();
    // Just the mapped skills get a level in memory; Level answers 0 for the others.
    for (const auto& [skill, entry] : _commonSkillDatas->DicCommonSkills)
        DicSkillLevel[skill] = _skillPrefs.GetLevel(skill);
}

int32_t CommonSkillManager::Level(CommonSkillsEnum skill) const {
    const auto found = DicSkillLevel.find(skill);
    return found == DicSkillLevel.end() ? 0 : found->second;
}

int32_t CommonSkillManager::TransformLevel(CommonSkillsEnum skill) const {
    // With 5 levels, index 2 gives 3 and index 4 stays at 4, the last one. Without levels the
    // inner minimum is -1, which the outer maximum lifts to 0.
    return std::max(0, std::min(Level(skill) + 1, MaxLevel(skill) - 1));
}

bool CommonSkillManager::IsMaxLevel(CommonSkillsEnum skill) const {
    return Level(skill) >= MaxLevel(skill);
}

int32_t CommonSkillManager::MaxLevel(CommonSkillsEnum skill) const {
    return _commonSkillDatas ? _commonSkillDatas->MaxLevel(skill) : 0;
}

int32_t CommonSkillManager::CurrentLevel(CommonSkillsEnum skill) const {
    return _skillPrefs.GetLevel(skill);
}

int32_t CommonSkillManager::CurrentLevelShow(CommonSkillsEnum skill) const {
    return _commonSkillDatas ? _commonSkillDatas->ShowLevel(skill, Level(skill)) : 0;
}

float CommonSkillManager::CurrentLevelValue(CommonSkillsEnum skill) const {
    return LevelValue(skill, Level(skill));
}

float CommonSkillManager::LevelValue(CommonSkillsEnum skill, int level) const {
    return _commonSkillDatas ? _commonSkillDatas->SkillLevelAttribute(skill, level) : 0;
}

bool CommonSkillManager::IsPercent(CommonSkillsEnum skill) const {
    return _commonSkillDatas && _commonSkillDatas->IsPercent(skill);
}

int32_t CommonSkillManager::UpgradeLevelCost(CommonSkillsEnum skill) const {
    return _commonSkillDatas ? _commonSkillDatas->UpgradeCost(skill, Level(skill)) : -1;
}

void CommonSkillManager::UpgradeLevel(CommonSkillsEnum skill) {
    _skillPrefs.UpgradeLevel(skill);
    // The store and the copy in memory are raised separately, so both lines are needed to keep
    // them in step. Neither cost nor maximum is checked here.
    DicSkillLevel[skill] = Level(skill) + 1;
}

void CommonSkillManager::StartUseSkill(std::function<void()> finish) {
    const auto end =
        platform::DeviceClock::Current().UtcNow() +
        std::chrono::duration_cast<TimerManager::DateTime::duration>(std::chrono::duration<double>(SkillTotalTimes));
    // The end is saved before the count-down starts, since the timer is given just the key and not
    // the time.
    TimerManager::SaveDateTime(NewSkillTimeKey, end);
    StartCountDown(std::move(finish));
}

void CommonSkillManager::StartCountDown(std::function<void()> finish) {
    IsUsingSkill = true;
    // The callback holds a Ref rather than a bare this, as the manager may be destroyed before the
    // time is up; the finish action runs even then.
    const platform::Ref<CommonSkillManager> self(this);
    TimerManager::Instance().StartCountDown(
        NewSkillTimeKey,
        [self, finish = std::move(finish)] {
            // Lowered before the finish action, which therefore already sees the boost off.
            if (CommonSkillManager* manager = self.Get()) manager->IsUsingSkill = false;
            if (finish) finish();
        },
        nullptr);
}

double CommonSkillManager::InitSaveTime(std::function<void()> finish) {
    const double left = TimerManager::InitSaveTime(NewSkillTimeKey);
    // With no time left, the finish action is dropped without being called and the flag is left as
    // it was.
    if (left > 0) StartCountDown(std::move(finish));
    return left;
}

double CommonSkillManager::GetUsingRemainTimes() const {
    return TimerManager::GetRemainTime(NewSkillTimeKey);
}

void CommonSkillManager::SizeIncrease(platform::Transform& visual) {
    if (!IsUsingSkill || !_commonSkillDatas) {
        // Writes scale 1 rather than leaving the transform alone, so a runner enlarged earlier
        // shrinks back once the boost is off.
        visual.SetLocalScale(glm::vec3(1.0f));
        return;
    }
    _commonSkillDatas->SizeIncrease(visual, TransformLevel(CommonSkillsEnum::SizeIncrease));
}

float CommonSkillManager::MoveSpeed(float speed) {
    if (!IsUsingSkill || !_commonSkillDatas) return speed;
    return _commonSkillDatas->MoveSpeed(speed, TransformLevel(CommonSkillsEnum::MoveSpeed));
}

float CommonSkillManager::CameraDistance(float startDistance) {
    if (!IsUsingSkill) return startDistance;
    // Uses the player's own level, not the raised one of TransformLevel: a distance of 10 at level
    // index 3 becomes 13.
    return startDistance + static_cast<float>(Level(CommonSkillsEnum::SizeIncrease));
}

float CommonSkillManager::Duration(float seconds) const {
    if (!_commonSkillDatas) return seconds;
    return _commonSkillDatas->Duration(seconds, _skillPrefs.GetLevel(CommonSkillsEnum::Duration));
}

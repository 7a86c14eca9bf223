// The skill manager: stored levels, the transform's values one level above the player's (never beyond the last
// level), and the timed use that survives a restart.
#include "game/race/skills/CommonSkillManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/race/skills/ReadDataFromCsv.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "tests/game/race/GameRunFixture.h"
#include "tests/game/race/skills/SkillTableSupport.h"

namespace {

using skilltest::TextSkill;

class CommonSkillManagerTest : public gametest::GameRunFixture {
protected:
    // Three levels each: size 10/20/50 %, speed 10/20/30 %.
    CommonSkillManager& Manager() {
        CommonSkillManager& manager = CommonSkillManager::Instance();
        auto datas = std::make_shared<CommonSkillDatas>();
        datas->GeneralSkillDatas = {TextSkill("0\t1\t100\t10\t1\n1\t2\t200\t20\t1\n2\t3\t300\t50\t1\n"),
                                    TextSkill("0\t1\t100\t10\t1\n1\t2\t200\t20\t1\n2\t3\t300\t30\t1\n")};
        datas->DicCommonSkills = {{CommonSkillsEnum::SizeIncrease, 0}, {CommonSkillsEnum::MoveSpeed, 1}};
        manager.SetSkillDatas(datas);
        return manager;
    }
    // Writes straight to the store instead of going through UpgradeLevel, which lets a test set
    // levels such as -3 that upgrading from 0 would not reach.
    static void Store(CommonSkillsEnum skill, int64_t level) {
        platform::KeyValueStore::Current().SetInt(SkillPrefs::Key(skill), level);
    }
};

TEST_F(CommonSkillManagerTest, TheManagerIsOnePersistentObject) {
    CommonSkillManager& manager = CommonSkillManager::Instance();
    EXPECT_EQ(&CommonSkillManager::Instance(), &manager);
    EXPECT_EQ(manager.Object().Name(), "CommonSkillController");
    EXPECT_TRUE(manager.Object().OwningScene().IsPersistent());
}

// The transform uses the level above the stored one; at the top level (and past it) the last row, not nothing.
TEST_F(CommonSkillManagerTest, TheTransformsValuesPerStoredLevel) {
    struct Case {
        int64_t stored;
        float scale;
        float speedFrom4;
        float camera;  // from 60
    };
    // Stored 0 uses row 1: size 20 % gives 1.2 and speed 20 % gives 4 * 1.2 = 4.8. Stored 1 uses
    // row 2: 1.5 and 4 * 1.3 = 5.2. Stored 2 would need row 3, so it stays on row 2. The camera
    // adds the stored level itself and is not held at the last row: 60 + 3 = 63.
    const std::vector<Case> cases = {
        {-3, 1.2f, 4.8f, 60},                                            // a corrupted negative level reads as 0
        {0, 1.2f, 4.8f, 60},  {1, 1.5f, 5.2f, 61}, {2, 1.5f, 5.2f, 62},  // the top level
        {3, 1.5f, 5.2f, 63},                                             // past the last row (max level reached)
    };
    for (const Case& c : cases) {
        Store(CommonSkillsEnum::SizeIncrease, c.stored);
        Store(CommonSkillsEnum::MoveSpeed, c.stored);
        CommonSkillManager& manager = Manager();
        manager.IsUsingSkill = true;
        platform::SceneObject& visual = platform::SceneObject::Create("visual");
        manager.SizeIncrease(visual.GetTransform());
        EXPECT_FLOAT_EQ(visual.GetTransform().LocalScale().x, c.scale) << "stored " << c.stored;
        EXPECT_FLOAT_EQ(visual.GetTransform().LocalScale().z, c.scale) << "stored " << c.stored;
        EXPECT_FLOAT_EQ(manager.MoveSpeed(4), c.speedFrom4) << "stored " << c.stored;
        EXPECT_FLOAT_EQ(manager.CameraDistance(60), c.camera) << "stored " << c.stored;

        // Switching the flag off must undo the earlier scaling on the same object, so SizeIncrease
        // sets the scale back to 1 rather than returning early.
        manager.IsUsingSkill = false;
        manager.SizeIncrease(visual.GetTransform());
        EXPECT_EQ(visual.GetTransform().LocalScale(), glm::vec3(1)) << "stored " << c.stored;
        EXPECT_FLOAT_EQ(manager.MoveSpeed(4), 4) << "stored " << c.stored;
        EXPECT_FLOAT_EQ(manager.CameraDistance(60), 60) << "stored " << c.stored;
    }
}

TEST_F(CommonSkillManagerTest, LevelQueriesAndUpgradesUpToMaxLevel) {
    CommonSkillManager& manager = Manager();
    const CommonSkillsEnum size = CommonSkillsEnum::SizeIncrease;
    // With nothing stored the level is 0, shown to the player as 1. CurrentLevelValue reads the
    // row of that level (10), unlike the transform, which would take the next one (20).
    EXPECT_EQ(manager.CurrentLevelShow(size), 1);
    EXPECT_FLOAT_EQ(manager.CurrentLevelValue(size), 10);
    EXPECT_EQ(manager.UpgradeLevelCost(size), 100);
    EXPECT_TRUE(manager.IsPercent(size));
    // Three upgrades lead from level 0 to 3, the number of rows. No row has that index, so the
    // price becomes -1.
    for (int i = 0; i < 3; ++i) manager.UpgradeLevel(size);
    EXPECT_EQ(manager.CurrentLevel(size), 3);
    // The key is spelled out here because saved levels are found by it; a different name would
    // make existing ones read as absent.
    EXPECT_EQ(platform::KeyValueStore::Current().GetInt("Level_SizeIncrease"), 3);
    EXPECT_TRUE(manager.IsMaxLevel(size));
    EXPECT_EQ(manager.UpgradeLevelCost(size), -1);
    EXPECT_FALSE(manager.IsMaxLevel(CommonSkillsEnum::MoveSpeed));
    EXPECT_FLOAT_EQ(manager.Duration(30), 30) << "no Duration table: the seconds unchanged";
}

TEST_F(CommonSkillManagerTest, ATimedUseGoesOnAcrossARestartAndEndsOnTime) {
    int finished = 0;
    // The use lasts 300 seconds: 200 are left after 100. Time with the app closed counts too, so
    // at 150 seconds after the start 150 remain.
    Manager().StartUseSkill([&] { ++finished; });
    EXPECT_TRUE(CommonSkillManager::Instance().IsUsingSkill);
    Seconds(100);
    EXPECT_NEAR(CommonSkillManager::Instance().GetUsingRemainTimes(), 200, 1);

    // The app closed 100 s in and opened again 50 s later.
    RestartAt(gametest::kStart + std::chrono::seconds(150));
    CommonSkillManager& manager = Manager();
    EXPECT_FALSE(manager.IsUsingSkill) << "a new run starts with the transform off until the use is resumed";
    // The callback is handed over again, since the new run has to be told what to call at the end.
    // The count of 1 below shows that just one of the two callbacks fires.
    const double left = manager.InitSaveTime([&] { ++finished; });
    EXPECT_NEAR(left, 150, 1);
    EXPECT_TRUE(manager.IsUsingSkill);
    // 149 and then 2 more seconds bracket the end at 150, with a second of room on either side for
    // the frame steps.
    Seconds(149);
    EXPECT_TRUE(manager.IsUsingSkill);
    EXPECT_EQ(finished, 0);
    Seconds(2);
    EXPECT_FALSE(manager.IsUsingSkill);
    EXPECT_EQ(finished, 1);
    // A use that has run out is not resumed: no time is left and the flag stays off.
    EXPECT_EQ(manager.InitSaveTime([&] { ++finished; }), 0);
    EXPECT_FALSE(manager.IsUsingSkill);
}

TEST_F(CommonSkillManagerTest, WithoutSkillDataTheTransformChangesNothing) {
    CommonSkillManager& manager = CommonSkillManager::Instance();
    // With no skill mapped, speed passes through unchanged and the skill counts as being at its
    // top level, so there is no upgrade to reach.
    manager.SetSkillDatas(std::make_shared<CommonSkillDatas>());
    manager.IsUsingSkill = true;
    EXPECT_FLOAT_EQ(manager.MoveSpeed(4), 4);
    EXPECT_TRUE(manager.IsMaxLevel(CommonSkillsEnum::SizeIncrease));
}

}  // namespace

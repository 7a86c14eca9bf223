// The skill tables: typed rows with data errors that name the table, row and column, each skill's level queries in
// both modes, the effect formulas, and the shipped skill data.
#include "game/race/skills/CommonSkillDatas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/race/skills/ReadDataFromCsv.h"
#include "platform/content/Resources.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "tests/game/race/GameRunFixture.h"
#include "tests/game/race/skills/SkillTableSupport.h"

namespace {

using skilltest::kHeader;
using skilltest::TextSkill;

TEST(SkillTable, RowsAreReadWithTheirFieldsAndTheHeaderIsNotARecord) {
    const auto rows = ReadDataFromCsv::ReadDateTableToList<SkillDataContent>(
        "t.txt", kHeader + "0\t1\t100\t12.5\t1\n1\t2\t250\t0.5\t0\n");
    // The rows keep the order of the text, and the last column turns 1 into true and 0 into false.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ID, 0);
    EXPECT_EQ(rows[0].Level, 1);
    EXPECT_EQ(rows[0].UpgradeCost, 100);
    EXPECT_FLOAT_EQ(rows[0].SkillAttribute, 12.5f);
    EXPECT_TRUE(rows[0].IsPercent);
    EXPECT_FALSE(rows[1].IsPercent);
}

TEST(SkillTable, MalformedRowsAreDataErrorsNamingTableRowAndColumn) {
    struct Case {
        const char* name;
        std::string rows;
        std::string message;
    };
    // Rows and columns in the messages count from 1, and the header is row 1, so the first record
    // is row 2. "lots" in the second record is therefore row 3, column 3. A blank line has no cell
    // at all and is reported as missing, while two tabs in a row make an empty cell that fails as
    // a number.
    const std::vector<Case> cases = {
        {"a number that does not parse", "0\t1\t100\t1.5\t1\n1\t2\tlots\t2\t1\n",
         "skills.txt: row 3, column 3: UpgradeCost \"lots\" is not an integer"},
        {"a decimal comma", "0\t1\t100\t1,5\t1\n",
         "skills.txt: row 2, column 4: SkillAttribute \"1,5\" is not a number"},
        {"an empty line inside the table", "0\t1\t100\t1\t1\n\n1\t2\t200\t2\t1\n",
         "skills.txt: row 3, column 1: the cell ID is missing"},
        {"an empty cell", "0\t\t100\t1\t1\n", "skills.txt: row 2, column 2: Level \"\" is not an integer"},
        {"a short row", "0\t1\t100\n", "skills.txt: row 2, column 4: the cell SkillAttribute is missing"},
        {"a repeated ID", "0\t1\t100\t1\t1\n0\t2\t200\t2\t1\n", "skills.txt: row 3, column 1: the ID 0 is repeated"},
    };
    for (const Case& c : cases) {
        try {
            // Reads into the dictionary keyed by ID, the form in which a repeated ID is an error.
            // ADD_FAILURE is reached only when nothing was thrown, and it lets the remaining cases
            // run.
            ReadDataFromCsv::ReadDateTableToDic<SkillDataContent>("skills.txt", kHeader + c.rows);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const TableDataError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
    }
}

// In text mode the levels are the table's rows even though the editor array is empty: every level has its value.
TEST(SkillLevels, TextModeReadsEachLevelFromTheTableAndAnIndexWithoutRowReadsZero) {
    GeneralSkillDatas skill = TextSkill("0\t1\t100\t10\t1\n1\t2\t200\t20\t1\n2\t3\t300\t30\t1\n");
    platform::LogCapture log;
    // The argument of the queries is the row's ID, counted from 0, while the level shown is the
    // Level column: index 1 shows 2.
    EXPECT_EQ(skill.MaxLevel(), 3);
    EXPECT_FLOAT_EQ(skill.GetCurrentLevelValue(0), 10);
    EXPECT_FLOAT_EQ(skill.GetCurrentLevelValue(2), 30);
    EXPECT_EQ(skill.ShowLevel(1), 2);
    EXPECT_EQ(skill.UpgradeSkillCost(2), 300);
    EXPECT_EQ(skill.UpgradeSkillCost(3), -1) << "no price at max level";
    // This check must stay ahead of the two out-of-range reads, which do write the message. It
    // also proves that asking the price at index 3 gives -1 without logging.
    EXPECT_FALSE(log.Contains("index was outside SkillValues"));
    EXPECT_FLOAT_EQ(skill.GetCurrentLevelValue(3), 0);
    EXPECT_FLOAT_EQ(skill.GetCurrentLevelValue(-1), 0);
    EXPECT_TRUE(log.Contains("index was outside SkillValues"));
}

TEST(SkillLevels, EditorModeReadsTheArrayByPosition) {
    GeneralSkillDatas skill;
    // Each entry holds level, price, value and the percent flag. Position 1 is the second entry,
    // so it gives 0.75 and a price of 80; position 2 is past the end and gives 0 and -1, as in
    // text mode.
    skill.SkillValues = {{1, 50, 0.5f, false}, {2, 80, 0.75f, false}};
    EXPECT_EQ(skill.MaxLevel(), 2);
    EXPECT_FLOAT_EQ(skill.GetCurrentLevelValue(1), 0.75f);
    EXPECT_FLOAT_EQ(skill.GetCurrentLevelValue(2), 0);
    EXPECT_EQ(skill.UpgradeSkillCost(1), 80);
    EXPECT_EQ(skill.UpgradeSkillCost(2), -1);
    EXPECT_FALSE(skill.IsPercent());
}

// A one-row table has no row with ID 1: the first row says whether the skill is a percentage.
TEST(SkillLevels, IsPercentTakesRowOneWhenPresentElseTheFirstRow) {
    EXPECT_TRUE(TextSkill("0\t1\t100\t10\t1\n").IsPercent());
    // The rows disagree, and the plain one with ID 1 wins over the percentage in row 0. An empty
    // table has no row to ask and counts as plain.
    EXPECT_FALSE(TextSkill("0\t1\t100\t10\t1\n1\t2\t100\t10\t0\n").IsPercent());
    EXPECT_FALSE(TextSkill("").IsPercent());
}

class SkillEffects : public gametest::GameRunFixture {};

TEST_F(SkillEffects, FormulasForPercentageAndPlainValues) {
    struct Case {
        const char* name;
        std::string row;  // level index 0
        float speedFrom8;
        float scale;
        float durationFrom10;
    };
    // A percentage multiplies: 8 * 1.2 = 9.6, scale 1.2 and 10 * 1.2 = 12. A plain 0.5 is added to
    // the speed, 8 + 0.5 = 8.5, and to the scale, 1 + 0.5 = 1.5, but the duration is multiplied by
    // that 1.5: 10 * 1.5 = 15, not 10.5.
    const std::vector<Case> cases = {
        {"a percentage", "0\t1\t100\t20\t1\n", 9.6f, 1.2f, 12.0f},
        {"a plain value", "0\t1\t100\t0.5\t0\n", 8.5f, 1.5f, 15.0f},
    };
    for (const Case& c : cases) {
        CommonSkillDatas datas;
        datas.GeneralSkillDatas = {TextSkill(c.row), TextSkill(c.row)};
        datas.DicCommonSkills = {{CommonSkillsEnum::SizeIncrease, 0}, {CommonSkillsEnum::MoveSpeed, 1}};
        // The level given here is used as it is, row 0; the step to the next level belongs to the
        // manager, not to these formulas.
        EXPECT_FLOAT_EQ(datas.MoveSpeed(8, 0), c.speedFrom8) << c.name;
        platform::SceneObject& object = platform::SceneObject::Create("runner");
        datas.SizeIncrease(object.GetTransform(), 0);
        EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(c.scale)) << c.name;
        // The data map no Duration table: the seconds come back unchanged instead of a failed look-up.
        EXPECT_FLOAT_EQ(datas.Duration(10, 0), 10.0f) << c.name;
        // Points Duration at the first table, so the same call now goes through the formula.
        datas.DicCommonSkills[CommonSkillsEnum::Duration] = 0;
        EXPECT_FLOAT_EQ(datas.Duration(10, 0), c.durationFrom10) << c.name;
    }
}

class ShippedSkillData : public gametest::GameRunFixture {};

TEST_F(ShippedSkillData, LoadsBothSkillsFromTheirTables) {
    auto datas = platform::Resources::Load<CommonSkillDatas>(CommonSkillDatas::kPath);
    ASSERT_NE(datas, nullptr);
    // Init comes before the queries because it is what reads the text tables into the skills.
    datas->Init();
    for (CommonSkillsEnum skill : {CommonSkillsEnum::SizeIncrease, CommonSkillsEnum::MoveSpeed}) {
        // Two levels are the least that makes the index 1 read on the next line valid. Only lower
        // limits are checked, so the shipped figures can change as long as they stay positive.
        EXPECT_GE(datas->MaxLevel(skill), 2) << SkillEnumName(skill);
        EXPECT_GT(datas->SkillLevelAttribute(skill, 1), 0) << SkillEnumName(skill);
        EXPECT_GT(datas->UpgradeCost(skill, 0), 0) << SkillEnumName(skill);
    }
    EXPECT_FALSE(datas->HasSkill(CommonSkillsEnum::Duration));
}

TEST_F(ShippedSkillData, AMissingTableIsLoggedAndLeavesTheSkillEmpty) {
    GeneralSkillDatas skill;
    // Text mode with no text asset set: Init logs the problem and returns instead of throwing, and
    // the skill has no levels.
    skill.IsReadFromTxt = true;
    platform::LogCapture log;
    skill.Init();
    EXPECT_TRUE(log.Contains("TextAsset is null"));
    EXPECT_EQ(skill.MaxLevel(), 0);
}

}  // namespace

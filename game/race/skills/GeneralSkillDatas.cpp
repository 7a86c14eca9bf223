/*
 * Answers level queries for one skill from either of two sources, chosen by IsReadFromTxt. Init
 * parses the text table into a map keyed by row ID; array mode needs no loading. The queries go
 * through TextRow or ArrayRow, which return null for an index without a level, and each query
 * turns that null into its own neutral answer.
 */
#include "game/race/skills/GeneralSkillDatas.h"

#include "game/race/skills/ReadDataFromCsv.h"
#include "platform/content/ContentLibrary.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_STRUCT(SkillValues);
SKYDASH_REGISTER_STRUCT(GeneralSkillDatas);

void SkillValues::Reflect(platform::TypeBuilder<SkillValues>& type) {
    type.Field("Level", &SkillValues::Level)
        .Field("UpgradeCost", &SkillValues::UpgradeCost)
        .Field("SkillAttribute", &SkillValues::SkillAttribute)
        .Field("IsPercent", &SkillValues::IsPercent);
}

void SkillDatas::Reflect(platform::TypeBuilder<SkillDatas>& type) {
    type.Field("IsReadFromTxt", &SkillDatas::IsReadFromTxt)
        .Field("TextAsset", &SkillDatas::TextAsset)
        .Field("SkillValues", &SkillDatas::SkillValues);
}

void GeneralSkillDatas::Reflect(platform::TypeBuilder<GeneralSkillDatas>& type) {
    type.Base<SkillDatas>();
}

void GeneralSkillDatas::Init() {
    if (!IsReadFromTxt) return;
    if (TextAsset.empty()) {
        platform::Log::Error("TextAsset is null");
        return;
    }
    const std::string text = platform::ContentLibrary::Shared()->Folder().ReadText(TextAsset);
    // The map is replaced after the whole table has parsed, so a table that throws leaves the
    // earlier rows in place.
    DicSkillValues = ReadDataFromCsv::ReadDateTableToDic<SkillDataContent>(TextAsset, text);
}

const SkillDataContent* GeneralSkillDatas::TextRow(int index) const {
    const auto found = DicSkillValues.find(index);
    return found == DicSkillValues.end() ? nullptr : &found->second;
}

const SkillValues* GeneralSkillDatas::ArrayRow(int index) const {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one.
    if (index < 0 || static_cast<size_t>(index) >= SkillValues.size()) return nullptr;
    return &SkillValues[static_cast<size_t>(index)];
}

int32_t GeneralSkillDatas::MaxLevel() const {
    // In text mode this is the number of rows, not the highest ID.
    return static_cast<int32_t>(IsReadFromTxt ? DicSkillValues.size() : SkillValues.size());
}

float GeneralSkillDatas::GetCurrentLevelValue(int index) const {
    // Checked against what the mode reads: in text mode the editor array is usually empty.
    if (IsReadFromTxt) {
        if (const SkillDataContent* row = TextRow(index)) return row->SkillAttribute;
    } else if (const ::SkillValues* row = ArrayRow(index)) {
        return row->SkillAttribute;
    }
    platform::Log::Info("index was outside SkillValues");
    return 0;
}

int32_t GeneralSkillDatas::UpgradeSkillCost(int index) const {
    // With three levels, index 3 or above gives -1 before a row is looked up. An index below the
    // count can still give -1 when the table has no row with that ID.
    if (index >= MaxLevel()) return -1;
    if (IsReadFromTxt) {
        const SkillDataContent* row = TextRow(index);
        return row ? row->UpgradeCost : -1;
    }
    const ::SkillValues* row = ArrayRow(index);
    return row ? row->UpgradeCost : -1;
}

bool GeneralSkillDatas::IsPercent() const {
    if (IsReadFromTxt) {
        // One row speaks for the whole skill, so the flags of the other levels have no effect. The
        // fallback takes the lowest ID, as the map is sorted by it.
        if (const SkillDataContent* row = TextRow(1)) return row->IsPercent;
        return DicSkillValues.empty() ? false : DicSkillValues.begin()->second.IsPercent;
    }
    return SkillValues.empty() ? false : SkillValues.front().IsPercent;
}

int32_t GeneralSkillDatas::ShowLevel(int index) const {
    if (IsReadFromTxt) {
        const SkillDataContent* row = TextRow(index);
        return row ? row->Level : 0;
    }
    const ::SkillValues* row = ArrayRow(index);
    return row ? row->Level : 0;
}

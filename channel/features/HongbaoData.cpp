/*
 * Loads the red-envelope balance on first use, shares that one object with its callers and writes
 * it back as JSON when Save is called.
 */
#include "channel/features/HongbaoData.h"

#include <optional>

#include "platform/loop/RunState.h"

namespace HongbaoStarter {
namespace {

platform::RunState<std::optional<HongbaoData>> s_inst;

}  // namespace

HongbaoData& HongbaoData::inst() {
    std::optional<HongbaoData>& held = s_inst.Get();
    if (!held) held = Load();
    return *held;
}

HongbaoData HongbaoData::Load() {
    HongbaoData data;
    // Without a record the balance is 0, nothing counts as claimed and the last amount is 888 fen.
    if (auto stored = StoredRecord::Read(SAVE_KEY)) {
        StoredRecord::ReadFen(*stored, "hongbaoAmount", data.hongbaoAmount);
        StoredRecord::ReadBool(*stored, "gotNewUserHongbao", data.gotNewUserHongbao);
        StoredRecord::ReadFen(*stored, "_USER_HONGBAO", data._USER_HONGBAO);
    }
    return data;
}

std::string HongbaoData::ToJson() const {
    auto record = Orvane::Libs::JSON::JSONObject::Make();
    // Amounts are stored in yuan, 888 fen as 8.88, so Load must read them back with ReadFen under
    // the same keys.
    record->Add("hongbaoAmount", StoredRecord::Yuan(hongbaoAmount));
    record->Add("gotNewUserHongbao", gotNewUserHongbao);
    record->Add("_USER_HONGBAO", StoredRecord::Yuan(_USER_HONGBAO));
    return record->ToString();
}

void HongbaoData::Save() const {
    StoredRecord::Write(SAVE_KEY, ToJson());
}

}  // namespace HongbaoStarter

#pragma once
// The red-envelope balance: what the player has claimed, whether any envelope was ever claimed (the new-user
// envelope is offered until then) and the amount of the last node envelope shown. Kept under SAVE_KEY as the JSON
// text of its fields in this order; the amounts are whole fen here and yuan numbers in the stored text.

#include <string>

#include "channel/features/StoredRecord.h"

namespace HongbaoStarter {

class HongbaoData {
public:
    using Fen = StoredRecord::Fen;

    static constexpr const char* SAVE_KEY = "HongbaoStarter.HongbaoData";
    static constexpr Fen NEW_USER_HONGBAO = 888;
    static constexpr Fen TIXIAN_CASH = 3000;

    Fen hongbaoAmount = 0;
    bool gotNewUserHongbao = false;
    Fen _USER_HONGBAO = NEW_USER_HONGBAO;

    // The run's record, read from the store on first use.
    static HongbaoData& inst();
    static HongbaoData Load();
    // Writes the record and commits the store.
    void Save() const;
    std::string ToJson() const;
};

}  // namespace HongbaoStarter

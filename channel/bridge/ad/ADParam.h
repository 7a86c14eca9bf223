#pragma once
// How the channel layer describes an advert that ended: read from the JSON object of the end message (a missing
// key keeps the value below) and written back as such an object.

#include <optional>
#include <string>

#include "channel/bridge/RecordJson.h"
#include "channel/bridge/ad/ADTypes.h"
#include "channel/bridge/core/CoreRecords.h"

namespace Zq {

struct ADParam {
    std::string palatformName;  // the advert network
    std::string msg;
    std::string adName;  // the placement
    std::string adPos;
    std::string adType;
    std::string adSourceType;
    int32_t adResult = 1;  // 0 success, 1 failed, other not ready
    int32_t code = 0;
    int32_t ecpm = 0;
    int32_t isPlayAgain = 1;  // 0 when it may be played again
    int32_t rewardStatus = 0;
    std::string tradeId;
    std::string sid;
    std::string openType;
    int32_t status = 0;
    std::optional<Error> error;

    const std::string& GetPositionName() const { return adName; }
    ADResult GetResult() const {
        return adResult == 0 ? ADResult::Success : adResult == 1 ? ADResult::Failed : ADResult::NotReady;
    }
    int GetEcpm() const { return ecpm; }
    const std::string& GetSid() const { return sid; }
    const std::string& GetAgentName() const { return palatformName; }
    const std::string& GetOpenType() const { return openType; }
    const std::string& GetTradeId() const { return tradeId; }
    bool GetIsPlayAgain() const { return isPlayAgain == 0; }
    ADRewardStatus GetRewardStatus() const {
        return rewardStatus >= 1 && rewardStatus <= 4 ? static_cast<ADRewardStatus>(rewardStatus)
                                                      : ADRewardStatus::NoReward;
    }
    std::string ToString() const { return RecordJson::Text(*this); }

    template <class V>
    void Fields(V& v) {
        v("palatformName", palatformName);
        v("msg", msg);
        v("adName", adName);
        v("adPos", adPos);
        v("adType", adType);
        v("adSourceType", adSourceType);
        v("adResult", adResult);
        v("code", code);
        v("ecpm", ecpm);
        v("isPlayAgain", isPlayAgain);
        v("rewardStatus", rewardStatus);
        v("tradeId", tradeId);
        v("sid", sid);
        v("openType", openType);
        v("status", status);
        v("error", error);
    }
};

}  // namespace Zq

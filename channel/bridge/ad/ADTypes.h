#pragma once
// The results, states and callback kinds of ADManager.

#include <functional>
#include <string>

namespace Zq {

struct ADParam;

// 0 means the advert was watched to its end and its reward is due; every other value grants nothing.
enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };
enum class ADRewardStatus { NoReward = 0, Plaque = 1, Stage1 = 2, Stage2 = 3, Stage3 = 4 };
enum class CoolSplash { Show = 0, Error = 1, Close = 2, Loading = 3, OpenSuccess = 4, OpenFail = 5 };

// The advert's description is null when there was no advert (a placement that was not ready).
using ADCallback = std::function<void(ADResult result, const ADParam* param)>;
using AdStartCallback = std::function<void(bool playEnable, const std::string& adName)>;
using CoolSplashDelegate = std::function<void(CoolSplash status, const std::string& info)>;
using AdClickedCallback = std::function<void(const std::string& positionName)>;

}  // namespace Zq

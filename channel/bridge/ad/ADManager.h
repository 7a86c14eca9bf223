#pragma once
// The channel SDK's advert facade: whether a placement is ready, opening it with a result callback that stays
// registered for that placement until the channel layer reports the advert's end, the game's sound paused while a
// rewarded advert plays, banners, message adverts and native adverts placed over a UI rectangle. The channel
// layer sends VideoCallBack, AdStart, MsgCallBack, CoolSplashCallBack and AdClicked to the object "ADManager".
//
//   ADManager::Instance().OpenAd(ADUnit::Video_DailyRace_mfzs, [](ADResult result, const ADParam*) {
//       if (result == ADResult::Success) GrantTheTry(); else ShowToast(ADUnit::NotReadyToast);
//   });
//
// A placement that is not ready (other than "banner") answers NotReady at once and registers nothing. A second
// opening of a placement before its end chains its callback, and the one end message invokes both, in order (so
// one advert can grant two rewards; rewarded buttons ignore presses while their own advert is pending). Each
// chained callback is guarded: one that throws is logged and the rest still run. The sound hold an advert takes is
// its own: its end message ends that hold and no other, and when the channel never reports the end the hold ends
// after the device's advert end time-out (the callback still waits for a late end). An end message that finds
// nothing to invoke while the SDK holds the sound muted and no advert callback is left anywhere gives the sound
// back. Log lines go through CoreManager::Log under "ADManger" ("AdManager" for the two float-rectangle openers).

#include <map>
#include <string>
#include <vector>

#include "channel/bridge/SceneSingleton.h"
#include "channel/bridge/ad/ADAndroid.h"
#include "channel/bridge/ad/ADBase.h"
#include "channel/bridge/ad/ADParam.h"
#include "channel/bridge/ad/ADTypes.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace platform {
class RectTransform;
}

namespace Zq {

class ADManager : public SceneSingleton<ADManager, ADBase> {
public:
    static constexpr const char* kTag = "ADManger";

    ADManager();

    bool IsAdReady(const std::string& adName);
    // A banner, interstitial or rewarded advert.
    void OpenAd(const std::string& adName, ADCallback callBackFun = nullptr, AdStartCallback adStartFun = nullptr);
    // A native advert over a rectangle in screen pixels.
    void OpenAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY);
    // A native advert over a rectangle in canvas units, scaled to pixels; a canvas size of 0 places nothing.
    void OpenAd(const std::string& adName, float width, float height, float x, float y, float winSizeW, float winSizeH);
    void OpenNativeAd(const platform::RectTransform& rect, const std::string& adName);
    void OpenYsAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY);
    void OpenYsAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                  float winSizeH);
    void OpenYsAd(const platform::RectTransform& rect, const std::string& adName);
    // Opens the native advert as soon as the placement is ready, checking now and then once a second of game time.
    void OpenYsAdWhenReady(const platform::RectTransform& rect, const std::string& positionName);
    void OpenYsAdWhenReady(const std::string& positionName, float width, float height, float x, float y, float winSizeW,
                           float winSizeH);
    // Also stops a wait-until-ready of the placement.
    void CloseAd(const std::string& adName);
    bool IsAdBeOpenInLevel(const std::string& adName, int level);
    std::string GetAdPositionParam(const std::string& positionName, const std::string& param);
    bool IsAdTypeExist(const std::string& positionName);
    int GetVideoLimitOpenNum();
    // "" when the placement is not ready.
    std::string GetNativeData(const std::string& adName);
    // {"w":W,"h":H,"x":X,"y":Y} in screen pixels; zeros for a rectangle that has none.
    std::string GetRectJson(const platform::RectTransform& rect);
    void ShowMsgAD(const std::string& adName, const platform::RectTransform& showRect,
                   const std::vector<const platform::RectTransform*>& clickRect, ADCallback callBackFun1,
                   ADCallback callBackFun2 = nullptr);
    void CloseMSGAD(const std::string& adName);
    void SetWakeAdFlag(bool isHide);
    bool GetWakeAdFlag();
    void OpenAutoPos(const std::string& placement);
    void CloseAutoPos(const std::string& placement);
    int GetBannerHeight();
    void SetIsShowPcAd(bool isShow);
    void RegisterAdClickedCallFun(AdClickedCallback listener) { adClickFun = std::move(listener); }
    void UnRegisterAdClickedCallFun() { adClickFun = nullptr; }
    void SetCoolSplashCallBack(CoolSplashDelegate listener) { coolSplashCallBack = std::move(listener); }

    // Registers the callback for the placement, chained after one already there. Throws std::invalid_argument
    // for an empty callback ("AddCallBackFun callBackFun is null !").
    void AddCallBackFun(const std::string& adName, ADCallback callBackFun);
    void AddPlayCallBackFun(const std::string& adName, AdStartCallback adStartFun);
    // Whether a result callback waits for the placement's end.
    bool HasPendingCallback(const std::string& adName) const { return callFunDt.count(adName) > 0; }

protected:
    void init() override;

private:
    void VideoCallBack(const std::string& param);
    void AdStart(const std::string& param);
    void MsgCallBack(const std::string& param);
    void CoolSplashCallBack(const std::string& param);
    void AdClicked(const std::string& positionName);

    // The end message's description: its JSON, or a failure for a blank payload.
    static ADParam ReadParam(const std::string& param);
    // Gives the sound back when an end finds nothing to invoke and nothing else is waiting.
    void ReleaseSoundIfIdle();
    // The sound holds of adverts by placement, each with the routine that ends it at the time-out.
    using SoundHolds = std::map<std::string, platform::RoutineHandle>;
    // Takes a hold for the placement unless it has one: muting the sound, or only saving its state.
    void TakeSoundHold(SoundHolds& holds, const std::string& adName, bool mute);
    // Ends the placement's hold, when it has one.
    void EndSoundHold(SoundHolds& holds, const std::string& adName);
    platform::Routine EndSoundHoldAfter(SoundHolds& holds, std::string adName, double seconds);
    platform::Routine WaitUntilReady(std::string positionName, std::function<void()> open);
    void StartWaitUntilReady(const std::string& positionName, std::function<void()> open);
    void Log(const std::string& text);

    std::map<std::string, std::vector<ADCallback>> callFunDt;
    AdClickedCallback adClickFun;
    std::map<std::string, std::vector<AdStartCallback>> callOnShowFunDt;
    std::map<std::string, std::vector<ADCallback>> msgCallFunDt;
    CoolSplashDelegate coolSplashCallBack;
    std::map<std::string, platform::RoutineHandle> ysEnumDics;
    SoundHolds _adSoundHolds;   // taken by OpenAd, ended by VideoCallBack
    SoundHolds _msgSoundHolds;  // taken by ShowMsgAD, ended by MsgCallBack
};

}  // namespace Zq

/*
 * Connects game code that asks for adverts with the platform interface that shows them, and brings
 * the channel's messages back to the waiting callbacks. OpenAd and ShowMsgAD register callbacks by
 * placement name before they forward to Api(); the matching end message moves that placement's
 * list out of its map, ends its sound hold and invokes the list. Result callbacks and message
 * callbacks each have a map of callbacks and a map of holds, while start callbacks have no hold.
 * Canvas rectangles become pixels before they reach the platform, and waits for readiness run as
 * routines keyed by placement.
 */
#include "channel/bridge/ad/ADManager.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string_view>

#include "channel/bridge/NativeRect.h"
#include "channel/bridge/PayloadText.h"
#include "channel/bridge/core/CoreManager.h"
#include "channel/bridge/extend/Sound.h"
#include "channel/bridge/extend/SoundOutput.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"

namespace Zq {
namespace {

constexpr const char* kFloatTag = "AdManager";

// Runs each chained callback on its own, so one that throws cannot take the others' rewards with it.
template <class F, class... Args>
void InvokeAll(const std::string& what, const std::vector<F>& callbacks, const Args&... args) {
    for (const F& callback : callbacks) {
        // ShowMsgAD stores its first callback without a check, so an empty one can be in the list;
        // calling it would throw std::bad_function_call.
        if (!callback) continue;
        try {
            callback(args...);
        } catch (const std::exception& error) {
            platform::Log::Errorf("ADManager {}: {}", what, error.what());
        } catch (...) {
            platform::Log::Errorf("ADManager {}: unknown exception", what);
        }
    }
}

// A float-sized advert rectangle in screen pixels, its sizes logged; nothing (logged too) when it has no pixel size.
std::optional<PixelRect> PixelsToOpen(std::string_view call, const std::string& adName, float width, float height,
                                      float x, float y, float winSizeW, float winSizeH) {
    CoreManager::Instance().Log(kFloatTag, fmt::format("winSizeW:{} winSizeH:{}", winSizeW, winSizeH));
    // An empty result means there is no usable pixel size; both float openers then skip the
    // platform call.
    std::optional<PixelRect> pixels = PixelRect::Scale(width, height, x, y, winSizeW, winSizeH);
    if (!pixels) {
        CoreManager::Instance().Log(kFloatTag,
                                    fmt::format("{} {}: the rectangle has no pixel size; not opened", call, adName));
        return std::nullopt;
    }
    CoreManager::Instance().Log(
        kFloatTag, fmt::format(" w: {}  h:{}  x:{}  y:{}, {},{}", pixels->width, pixels->height, pixels->x, pixels->y,
                               platform::Screen::Width(), platform::Screen::Height()));
    return pixels;
}

}  // namespace

ADManager::ADManager() {
    // The names are the ones the channel layer sends and must match them exactly. The lambdas hold
    // this, so they are valid only as long as the manager lives.
    RegisterMessage("VideoCallBack", [this](const std::string& p) { VideoCallBack(p); });
    RegisterMessage("AdStart", [this](const std::string& p) { AdStart(p); });
    RegisterMessage("MsgCallBack", [this](const std::string& p) { MsgCallBack(p); });
    RegisterMessage("CoolSplashCallBack", [this](const std::string& p) { CoolSplashCallBack(p); });
    RegisterMessage("AdClicked", [this](const std::string& p) { AdClicked(p); });
}

void ADManager::init() {
    // Running this again keeps the interface already in place.
    if (!mInterface) mInterface = std::make_unique<ADAndroid>();
}

void ADManager::Log(const std::string& text) {
    CoreManager::Instance().Log(kTag, text);
}

bool ADManager::IsAdReady(const std::string& adName) {
    return Api().IsAdReady(adName);
}

// Registers everything before the platform call, so a start or end message finds its callbacks
// however soon it comes. The callback is optional: without one the advert still opens, but no
// sound hold is taken and its end finds nothing of this call to invoke.
void ADManager::OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun) {
    Log("OpenAd : " + adName);
    if (adName != "banner" && !IsAdReady(adName)) {
        // The answer comes before OpenAd returns, with a null description, so the callback must
        // not read the param without checking it. adStartFun is dropped uninvoked.
        if (callBackFun) callBackFun(ADResult::NotReady, nullptr);
        return;
    }
    if (callBackFun) {
        // With the output already paused no hold is taken, so this advert's end will not open a
        // sound that it did not mute.
        if (!Extend::SoundOutput::Current().IsPaused()) TakeSoundHold(_adSoundHolds, adName, true);
        AddCallBackFun(adName, std::move(callBackFun));
    }
    if (adStartFun) AddPlayCallBackFun(adName, std::move(adStartFun));
    Api().OpenAd(adName);
}

void ADManager::AddCallBackFun(const std::string& adName, ADCallback callBackFun) {
    if (!callBackFun) throw std::invalid_argument("AddCallBackFun callBackFun is null !");
    // Appending keeps the order of registration, which is the order in which the end message
    // invokes the callbacks.
    callFunDt[adName].push_back(std::move(callBackFun));
}

void ADManager::AddPlayCallBackFun(const std::string& adName, AdStartCallback adStartFun) {
    if (!adStartFun) throw std::invalid_argument("AddCallBackFun callBackFun is null !");
    callOnShowFunDt[adName].push_back(std::move(adStartFun));
}

void ADManager::OpenAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY) {
    Api().OpenAd(adName, pxWidth, pxHeight, pxX, pxY);
}

void ADManager::OpenAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                       float winSizeH) {
    if (const std::optional<PixelRect> pixels =
            PixelsToOpen("OpenAd", adName, width, height, x, y, winSizeW, winSizeH)) {
        // Five arguments select the pixel overload above, so this does not call itself.
        OpenAd(adName, pixels->width, pixels->height, pixels->x, pixels->y);
    }
}

void ADManager::OpenNativeAd(const platform::RectTransform& rect, const std::string& adName) {
    // Convert supplies both the rectangle and the window size it is measured against, which the
    // float overload needs for scaling.
    const NativeRect native = NativeRect::Convert(rect, kTag);
    OpenAd(adName, native.width, native.height, native.x, native.y, native.winWidth, native.winHeight);
}

void ADManager::OpenYsAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY) {
    Api().OpenYsAd(adName, pxWidth, pxHeight, pxX, pxY);
}

void ADManager::OpenYsAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                         float winSizeH) {
    if (const std::optional<PixelRect> pixels =
            PixelsToOpen("OpenYsAd", adName, width, height, x, y, winSizeW, winSizeH)) {
        OpenYsAd(adName, pixels->width, pixels->height, pixels->x, pixels->y);
    }
}

void ADManager::OpenYsAd(const platform::RectTransform& rect, const std::string& adName) {
    const NativeRect native = NativeRect::Convert(rect, kTag);
    OpenYsAd(adName, native.width, native.height, native.x, native.y, native.winWidth, native.winHeight);
}

// Keeps at most one hold per placement, so two openings of the same placement before its end are
// balanced by a single SoundOpen. The holds argument must be one of the member maps, because the
// time-out routine keeps a reference to it after this call returns.
void ADManager::TakeSoundHold(SoundHolds& holds, const std::string& adName, bool mute) {
    if (holds.count(adName)) return;
    if (mute) {
        Extend::Sound::SoundMute();
    } else {
        Extend::Sound::SoundStatus();
    }
    // Without a current device the default from DeviceSettings applies, so a hold has a time-out
    // in either case.
    const double timeout = platform::Device::HasCurrent() ? platform::Device::Current().AdvertEndTimeout()
                                                          : platform::DeviceSettings{}.advertEndTimeout;
    holds[adName] = StartRoutine(EndSoundHoldAfter(holds, adName, timeout));
}

void ADManager::EndSoundHold(SoundHolds& holds, const std::string& adName) {
    auto held = holds.find(adName);
    if (held == holds.end()) return;
    // The time-out must stop before the entry goes. Left running, it would open the sound a second
    // time and could erase a newer hold of the same placement.
    StopRoutine(held->second);
    holds.erase(held);
    Extend::Sound::SoundOpen();
}

// Takes the name by value because the routine outlives the caller's string. It removes its own
// entry, so an end message arriving later finds no hold and does not open the sound again; the
// callbacks stay registered for that message.
platform::Routine ADManager::EndSoundHoldAfter(SoundHolds& holds, std::string adName, double seconds) {
    // Real time, unlike the game time used by WaitUntilReady, so the limit does not depend on the
    // game's time scale.
    co_await platform::WaitRealSeconds(seconds);
    Log(fmt::format("{}: no end after {} s; the sound is given back", adName, seconds));
    holds.erase(adName);
    Extend::Sound::SoundOpen();
}

// Checks before the first wait, so a ready placement opens without delay. If readiness comes 2.5 s
// into the wait, the checks at 0, 1 and 2 s fail and the one at about 3 s opens the advert. There
// is no limit on the number of checks; CloseAd ends the wait.
platform::Routine ADManager::WaitUntilReady(std::string positionName, std::function<void()> open) {
    while (!IsAdReady(positionName)) co_await platform::WaitSeconds(1);
    Log("ExecuteWhenAdReady callback");
    // Erased before open runs, so that an open which asks for the same placement again is not
    // turned away as a repeat.
    ysEnumDics.erase(positionName);
    open();
}

void ADManager::StartWaitUntilReady(const std::string& positionName, std::function<void()> open) {
    auto waiting = ysEnumDics.find(positionName);
    // Only a running wait blocks a new one; an entry whose routine has stopped is replaced. The
    // request that is turned away loses its rectangle, and the first one stays in force.
    if (waiting != ysEnumDics.end() && waiting->second.IsRunning()) {
        Log("Don't open same positionName repeated!");
        return;
    }
    platform::RoutineHandle handle = StartRoutine(WaitUntilReady(positionName, std::move(open)));
    // A placement that is ready at once finishes its routine inside StartRoutine. Storing that
    // handle would leave a finished entry behind, since the routine's own erase has already run.
    if (handle.IsRunning()) ysEnumDics[positionName] = handle;
}

void ADManager::OpenYsAdWhenReady(const platform::RectTransform& rect, const std::string& positionName) {
    // Ref needs a non-const pointer, hence the cast. It lets the callback notice that the
    // rectangle was destroyed during the wait, which a plain reference could not.
    platform::Ref<platform::RectTransform> target(const_cast<platform::RectTransform*>(&rect));
    StartWaitUntilReady(positionName, [this, target, positionName] {
        // The rectangle is measured when the advert opens, not when it was asked for.
        if (platform::RectTransform* current = target.Get()) {
            OpenYsAd(*current, positionName);
        } else {
            Log("OpenYsAdWhenReady " + positionName + ": the rectangle is gone; not opened");
        }
    });
}

void ADManager::OpenYsAdWhenReady(const std::string& positionName, float width, float height, float x, float y,
                                  float winSizeW, float winSizeH) {
    // Captures the name and the numbers by value, as the wait can outlast the caller's arguments.
    // Unlike the rectangle form, the position is fixed at the time of the request.
    StartWaitUntilReady(positionName, [=, this] { OpenYsAd(positionName, width, height, x, y, winSizeW, winSizeH); });
}

// Stops a pending wait first, so the advert cannot open after it was closed. Result callbacks and
// the sound hold are left alone; they end with the end message, or for the hold also with its
// time-out.
void ADManager::CloseAd(const std::string& adName) {
    Log("CloseAd : " + adName);
    auto waiting = ysEnumDics.find(adName);
    if (waiting != ysEnumDics.end()) {
        StopRoutine(waiting->second);
        ysEnumDics.erase(waiting);
    }
    Api().CloseAd(adName);
}

bool ADManager::IsAdBeOpenInLevel(const std::string& adName, int level) {
    return Api().IsAdBeOpenInLevel(adName, level);
}

std::string ADManager::GetAdPositionParam(const std::string& positionName, const std::string& param) {
    return Api().GetAdPositionParam(positionName, param);
}

bool ADManager::IsAdTypeExist(const std::string& positionName) {
    return Api().IsAdTypeExist(positionName);
}

int ADManager::GetVideoLimitOpenNum() {
    return Api().GetVideoLimitOpenNum();
}

std::string ADManager::GetNativeData(const std::string& adName) {
    if (!IsAdReady(adName)) return "";
    return Api().GetNativeData(adName);
}

std::string ADManager::GetRectJson(const platform::RectTransform& rect) {
    Log("ADManger getRectJson : 整理rect数据为json");
    std::optional<PixelRect> pixels = PixelRect::Scale(NativeRect::Convert(rect, kTag));
    // Zeros keep the JSON complete, so ShowMsgAD can always place the text inside its larger
    // object.
    if (!pixels) {
        Log("ADManger getRectJson : the rectangle has no pixel size");
        pixels = PixelRect{};
    }
    // Doubled braces are fmt's escape for single ones: 300 by 250 at 10, 20 gives
    // {"w":300,"h":250,"x":10,"y":20}.
    const std::string text =
        fmt::format(R"({{"w":{},"h":{},"x":{},"y":{}}})", pixels->width, pixels->height, pixels->x, pixels->y);
    Log("ADManger getRectJson : " + text);
    return text;
}

// The two callbacks answer different messages: callBackFun1 waits for MsgCallBack, and
// callBackFun2 joins the list that VideoCallBack invokes. The rectangles are measured now and sent
// as one JSON object with showRect and a clickRect array.
void ADManager::ShowMsgAD(const std::string& adName, const platform::RectTransform& showRect,
                          const std::vector<const platform::RectTransform*>& clickRect, ADCallback callBackFun1,
                          ADCallback callBackFun2) {
    Log("ADManger ShowMsgAD : " + adName);
    msgCallFunDt[adName].push_back(std::move(callBackFun1));
    if (callBackFun2) AddCallBackFun(adName, std::move(callBackFun2));
    // False saves the sound state without muting; MsgCallBack ends this hold.
    TakeSoundHold(_msgSoundHolds, adName, false);
    std::string rectInfo = "{\"showRect\":" + GetRectJson(showRect) + ",\"clickRect\":[";
    bool first = true;
    for (const platform::RectTransform* rect : clickRect) {
        // Null entries are skipped before the comma is written, so null, A, B becomes [A,B] with
        // no stray separator. An empty list gives [].
        if (!rect) continue;
        if (!first) rectInfo += ',';
        first = false;
        rectInfo += GetRectJson(*rect);
    }
    rectInfo += "]}";
    Log("ADManger ShowMsgAD json : " + rectInfo);
    Api().ShowMsgAD(adName, rectInfo);
}

void ADManager::CloseMSGAD(const std::string& adName) {
    Log("ADManger CloseMSGAD : " + adName);
    Api().CloseMSGAD(adName);
}

void ADManager::SetWakeAdFlag(bool isHide) {
    Api().SetHideAdFlag(isHide);
}

bool ADManager::GetWakeAdFlag() {
    return Api().GetHideAdFlag();
}

void ADManager::OpenAutoPos(const std::string& placement) {
    Api().OpenAutoPos(placement);
}

void ADManager::CloseAutoPos(const std::string& placement) {
    Api().CloseAutoPos(placement);
}

int ADManager::GetBannerHeight() {
    return Api().GetBannerHeight("banner");
}

void ADManager::SetIsShowPcAd(bool isShow) {
    Api().SetIsShowPcAd(isShow);
}

// ---- Messages ----

ADParam ADManager::ReadParam(const std::string& param) {
    // A blank payload yields the defaults: an empty placement name and adResult 1, which reads as
    // Failed.
    if (PayloadText::Trim(param).empty()) return ADParam{};
    return RecordJson::Parse<ADParam>(param, "ADParam");
}

void ADManager::ReleaseSoundIfIdle() {
    // Both maps must be empty, because ReleaseAll drops every hold and would otherwise bring the
    // sound back under an advert still waiting for its end.
    if (Extend::Sound::HoldCount() > 0 && callFunDt.empty() && msgCallFunDt.empty()) Extend::Sound::ReleaseAll();
}

void ADManager::VideoCallBack(const std::string& param) {
    Log("VideoCallBack param = " + param);
    const std::string trimmed = PayloadText::Trim(param);
    // The channel's '#'-joined forms of more than five fields are not end messages; a JSON description is one
    // whatever its texts hold.
    if (!trimmed.empty() && trimmed.front() != '{' && PayloadText::Split(trimmed, '#').size() > 5) return;
    const ADParam ad = ReadParam(param);
    Log("positionName = " + ad.adName);
    const ADResult result = ad.GetResult();
    auto registered = callFunDt.find(ad.adName);
    if (registered == callFunDt.end()) {
        ReleaseSoundIfIdle();
        return;
    }
    Log(fmt::format("ecpm = {}", ad.ecpm));
    // Taken out first: a callback that opens the placement again starts a new registration.
    std::vector<ADCallback> callbacks = std::move(registered->second);
    callFunDt.erase(registered);
    // The sound returns before the callbacks run, so they can play sounds or open another advert
    // that takes a hold of its own.
    EndSoundHold(_adSoundHolds, ad.adName);
    // The description is a local object: a callback that needs it later must copy it, not keep the
    // pointer.
    InvokeAll("VideoCallBack " + ad.adName, callbacks, result, &ad);
    Log("openType = " + ad.openType);
}

// Splits at the first '#': true#fast_mfzs gives playEnable true for fast_mfzs. Any flag text other
// than exactly true counts as false. A blank payload is ignored, while one without '#' throws.
void ADManager::AdStart(const std::string& param) {
    Log("AdStart param = " + param);
    if (PayloadText::Trim(param).empty()) return;
    const size_t hash = param.find('#');
    if (hash == std::string::npos) throw std::invalid_argument("AdStart needs a flag, '#' and the placement name");
    const bool playEnable = param.substr(0, hash) == "true";
    const std::string adName = param.substr(hash + 1);
    auto registered = callOnShowFunDt.find(adName);
    if (registered == callOnShowFunDt.end()) return;
    std::vector<AdStartCallback> callbacks = std::move(registered->second);
    // Start callbacks fire once per registration; a second start message for the placement finds
    // nothing. They are removed before the call, so a callback may register anew.
    callOnShowFunDt.erase(registered);
    InvokeAll("AdStart " + adName, callbacks, playEnable, adName);
}

void ADManager::MsgCallBack(const std::string& param) {
    Log("ADManager MsgCallBack param = " + param);
    const ADParam ad = ReadParam(param);
    const ADResult result = ad.GetResult();
    // Looks only at message callbacks, so an advert of the same name opened through OpenAd keeps
    // its own callbacks and hold.
    auto registered = msgCallFunDt.find(ad.adName);
    if (registered == msgCallFunDt.end()) {
        ReleaseSoundIfIdle();
        return;
    }
    std::vector<ADCallback> callbacks = std::move(registered->second);
    msgCallFunDt.erase(registered);
    EndSoundHold(_msgSoundHolds, ad.adName);
    InvokeAll("MsgCallBack " + ad.adName, callbacks, result, &ad);
}

// Maps the state before '#' to CoolSplash and passes the rest as info: 2#x reports Close with x.
// Numbers and words are both accepted, and 0 and Show mean the same state.
void ADManager::CoolSplashCallBack(const std::string& param) {
    Log("ADManager CoolSplashCallBack param = " + param);
    if (param.empty()) return;
    std::vector<std::string> parts = PayloadText::Split(param, '#', 2);
    if (parts.size() < 2) throw std::invalid_argument("CoolSplashCallBack needs a state, '#' and an info text");
    static const std::pair<const char*, CoolSplash> kStates[] = {
        {"0", CoolSplash::Show},
        {"Show", CoolSplash::Show},
        {"1", CoolSplash::Error},
        {"2", CoolSplash::Close},
        {"Loading", CoolSplash::Loading},
        {"OpenSuccess", CoolSplash::OpenSuccess},
        {"OpenFail", CoolSplash::OpenFail},
    };
    for (const auto& [name, state] : kStates) {
        if (parts[0] == name) {
            if (coolSplashCallBack) coolSplashCallBack(state, parts[1]);
            return;
        }
    }
    // An unknown state is only logged, so the listener never receives a value outside the table.
    Log("ADManager CoolSplashCallBack: unknown state " + parts[0]);
}

void ADManager::AdClicked(const std::string& positionName) {
    if (adClickFun) adClickFun(positionName);
}

}  // namespace Zq

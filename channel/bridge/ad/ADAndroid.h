/*
 * Declares the Android side of the advert interface, a class without fields of its own whose
 * overrides forward to the Java layer.
 */
#pragma once
// Adverts on Android: each operation one call of the channel layer's Java class.

#include "channel/bridge/ad/ADBase.h"

namespace Zq {

// Leaves init and SetIsShowPcAd to the empty defaults of ADBase, so calling them through the
// interface does nothing on Android.
class ADAndroid : public ADBase {
public:
    void OpenAd(const std::string& adName) override;
    // Takes whole pixels; ADManager scales canvas units before calling this.
    void OpenAd(const std::string& adName, int width, int height, int x, int y) override;
    void OpenYsAd(const std::string& adName, int width, int height, int x, int y) override;
    void CloseAd(const std::string& adName) override;
    bool IsAdReady(const std::string& adName) override;
    bool IsAdBeOpenInLevel(const std::string& adName, int level) override;
    std::string GetAdPositionParam(const std::string& adName, const std::string& param) override;
    bool IsAdTypeExist(const std::string& adType) override;
    int GetVideoLimitOpenNum() override;
    std::string GetNativeData(const std::string& posName) override;
    void ShowMsgAD(const std::string& posName, const std::string& rectInfo) override;
    void CloseMSGAD(const std::string& posName) override;
    // True means hide, and GetHideAdFlag answers in the same sense.
    void SetHideAdFlag(bool isHide) override;
    bool GetHideAdFlag() override;
    void OpenAutoPos(const std::string& pos) override;
    void CloseAutoPos(const std::string& pos) override;
    int GetBannerHeight(const std::string& pos) override;
};

}  // namespace Zq

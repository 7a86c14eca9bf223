#pragma once
// The statistics facade's platform interface, each operation with an empty default. Attribute maps hold texts or
// values of any kind (numbers, booleans, texts).

#include <string>

#include "channel/bridge/TextMap.h"

namespace Zq {

class TjBase {
public:
    virtual ~TjBase() = default;

    virtual void init() {}
    virtual void TJCustomEvent(const std::string& /*eventId*/) {}
    virtual void TJCustomEvent(const std::string& /*eventId*/, const std::string& /*label*/) {}
    virtual void TJCustomEvent(const std::string& /*eventId*/, const ValueMap& /*attributes*/) {}
    virtual void TJCustomEvent(const std::string& /*eventId*/, const TextMap& /*attributes*/) {}
    virtual void TJEventValue(const std::string& /*eventId*/, const ValueMap& /*attributes*/, int /*duration*/) {}
    virtual void TJEventValue(const std::string& /*eventId*/, const TextMap& /*attributes*/, int /*duration*/) {}
    virtual void StartLevel(const std::string& /*level*/) {}
    virtual void FinishLevel(const std::string& /*level*/, const std::string& /*score*/) {}
    virtual void FailLevel(const std::string& /*level*/, const std::string& /*score*/) {}
    virtual void onPageStart(const std::string& /*sid*/) {}
    virtual void onPageEnd(const std::string& /*sid*/) {}
    virtual void SetTjLevelId(const std::string& /*levelId*/) {}
    virtual void SetTjActivityProgress(const std::string& /*json*/) {}
    virtual void SetTjArtifact(const TextMap& /*attributes*/) {}
    virtual void SetCommonParameter(const TextMap& /*dic*/) {}
    virtual void SetALiYunUpData(const std::string& /*data*/) {}
    virtual void SetTjExtraData(const TextMap& /*attributes*/) {}
    virtual void HyCallFunc(const std::string& /*funcName*/, const std::string& /*a*/, const std::string& /*b*/,
                            const std::string& /*c*/) {}
    virtual void TjSendShowEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    virtual void TjSendClickEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    virtual void TjSendLevelEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    virtual void TjSendAccountEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    virtual void TjSendShareEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    virtual void TjSendTrackingEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    virtual void TjSendVideoShowEvent(const std::string& /*val*/) {}
};

}  // namespace Zq

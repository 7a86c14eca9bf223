/*
 * Gives the game one object for statistics and forwards each call unchanged to the platform
 * interface behind Api(). No event is queued, checked or changed at this level, so the effect of a
 * call depends on the implementation that init() installs. With TjAndroid, operations it overrides
 * reach Java or the log, and the others end in TjBase's empty bodies.
 */
#pragma once
// The channel SDK's statistics facade: custom events, level starts, wins and failures, page visits and the
// statistics parameters. Fire and forget: nothing comes back. The game's events: "app_loading_show",
// "app_home_show", ("Daily", "0" | "1" | "-1"), ("shop", "1"), and the levels "L_" + (stage + 1).

#include <string>

#include "channel/bridge/SceneSingleton.h"
#include "channel/bridge/TextMap.h"
#include "channel/bridge/tj/TjAndroid.h"
#include "channel/bridge/tj/TjBase.h"

namespace Zq {

// A new operation needs a virtual with an empty default in TjBase, an override in TjAndroid if it
// is to have an effect, and a forwarder here.
class TjManager : public SceneSingleton<TjManager, TjBase> {
public:
    void TJCustomEvent(const std::string& eventId) { Api().TJCustomEvent(eventId); }
    void TJCustomEvent(const std::string& eventId, const std::string& label) { Api().TJCustomEvent(eventId, label); }
    void TJCustomEvent(const std::string& eventId, const ValueMap& attributes) {
        Api().TJCustomEvent(eventId, attributes);
    }
    void TJCustomEvent(const std::string& eventId, const TextMap& attributes) {
        Api().TJCustomEvent(eventId, attributes);
    }
    // The unit of duration is not set at this level; the number reaches the platform as the caller
    // gave it.
    void TJEventValue(const std::string& eventId, const ValueMap& attributes, int duration) {
        Api().TJEventValue(eventId, attributes, duration);
    }
    void TJEventValue(const std::string& eventId, const TextMap& attributes, int duration) {
        Api().TJEventValue(eventId, attributes, duration);
    }
    // The caller builds the level name, and its numbering starts at one: stage 0 is reported as
    // "L_1".
    void StartLevel(const std::string& level) { Api().StartLevel(level); }
    void FinishLevel(const std::string& level, const std::string& score) { Api().FinishLevel(level, score); }
    void FailLevel(const std::string& level, const std::string& score) { Api().FailLevel(level, score); }
    void onPageStart(const std::string& sid) { Api().onPageStart(sid); }
    void onPageEnd(const std::string& sid) { Api().onPageEnd(sid); }
    void SetTjLevelId(const std::string& levelId) { Api().SetTjLevelId(levelId); }
    // The text is not checked here and becomes part of a larger JSON object, so it must be valid
    // JSON by itself.
    void SetTjActivityProgress(const std::string& json) { Api().SetTjActivityProgress(json); }
    void SetTjArtifact(const TextMap& attributes) { Api().SetTjArtifact(attributes); }
    void SetCommonParameter(const TextMap& dic) { Api().SetCommonParameter(dic); }
    void SetALiYunUpData(const std::string& data) { Api().SetALiYunUpData(data); }
    void SetTjExtraData(const TextMap& attributes) { Api().SetTjExtraData(attributes); }
    // TjAndroid has no override for this or for the TjSend operations below, so with it these
    // calls do nothing.
    void HyCallFunc(const std::string& funcName, const std::string& a, const std::string& b, const std::string& c) {
        Api().HyCallFunc(funcName, a, b, c);
    }
    void TjSendShowEvent(const std::string& eventId, const std::string& val) { Api().TjSendShowEvent(eventId, val); }
    void TjSendClickEvent(const std::string& eventId, const std::string& val) { Api().TjSendClickEvent(eventId, val); }
    void TjSendLevelEvent(const std::string& eventId, const std::string& val) { Api().TjSendLevelEvent(eventId, val); }
    void TjSendAccountEvent(const std::string& eventId, const std::string& val) {
        Api().TjSendAccountEvent(eventId, val);
    }
    void TjSendShareEvent(const std::string& eventId, const std::string& val) { Api().TjSendShareEvent(eventId, val); }
    void TjSendTrackingEvent(const std::string& eventId, const std::string& val) {
        Api().TjSendTrackingEvent(eventId, val);
    }
    void TjSendVideoShowEvent(const std::string& val) { Api().TjSendVideoShowEvent(val); }

protected:
    void init() override {
        // The check keeps an interface that is already set, so a repeated init() does not replace
        // it.
        if (!mInterface) mInterface = std::make_unique<TjAndroid>();
    }
};

}  // namespace Zq

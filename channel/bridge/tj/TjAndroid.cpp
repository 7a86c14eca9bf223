/*
 * Translates statistics operations into Java calls that return nothing to the caller. Plain texts
 * go as they are, attribute maps become Java maps, and the parameter setters send one JSON text
 * instead. TjBase operations not overridden here, such as HyCallFunc, keep their empty default.
 */
#include "channel/bridge/tj/TjAndroid.h"

#include "channel/bridge/AndroidBridge.h"
#include "channel/bridge/PayloadText.h"
#include "channel/bridge/core/CoreManager.h"

namespace Zq {
namespace {

// Shared path of the Java calls in this class; a change here affects every event.
void Call(std::string_view method, const platform::JavaArgs& args) {
    AndroidBridge::Instance().CallFun(method, args);
}

void Log(const std::string& text) {
    CoreManager::Instance().Log("TJ", text);
}

}  // namespace

// The TJCustomEvent overloads share one Java name, so the number and kinds of arguments tell them
// apart on the other side.
void TjAndroid::TJCustomEvent(const std::string& eventId) {
    Call("TJCustomEvent", {eventId});
}

void TjAndroid::TJCustomEvent(const std::string& eventId, const std::string& label) {
    Call("TJCustomEvent", {eventId, label});
}

void TjAndroid::TJCustomEvent(const std::string& eventId, const ValueMap& attributes) {
    // ValueMap needs DicToMapObject, because its values can be numbers or booleans; a TextMap goes
    // through DicToMap.
    Call("TJCustomEvent", {eventId, DicToMapObject(&attributes)});
}

void TjAndroid::TJCustomEvent(const std::string& eventId, const TextMap& attributes) {
    Call("TJCustomEvent", {eventId, DicToMap(&attributes)});
}

void TjAndroid::TJEventValue(const std::string& eventId, const ValueMap& attributes, int duration) {
    Call("TJEventValue", {eventId, DicToMapObject(&attributes), JInt(duration)});
}

void TjAndroid::TJEventValue(const std::string& eventId, const TextMap& attributes, int duration) {
    Call("TJEventValue", {eventId, DicToMap(&attributes), JInt(duration)});
}

void TjAndroid::StartLevel(const std::string& level) {
    Call("startLevel", {level});
}

void TjAndroid::FinishLevel(const std::string& level, const std::string& score) {
    Call("finishLevel", {level, score});
}

void TjAndroid::FailLevel(const std::string& level, const std::string& score) {
    Call("failLevel", {level, score});
}

void TjAndroid::onPageStart(const std::string& sid) {
    Call("onPageStart", {sid});
}

void TjAndroid::onPageEnd(const std::string& sid) {
    Call("onPageEnd", {sid});
}

void TjAndroid::SetTjLevelId(const std::string& levelId) {
    // Shares setTjParameter with SetTjActivityProgress; the member name inside the JSON, level_id
    // or activities, tells the two apart.
    Call("setTjParameter", {PayloadText::JsonObjectWithText("level_id", levelId)});
}

void TjAndroid::SetTjActivityProgress(const std::string& json) {
    // The argument must be a complete JSON value: [1,2] becomes {"activities":[1,2]}, while plain
    // words would need their own quotes.
    Call("setTjParameter", {"{\"activities\":" + json + "}"});
}

void TjAndroid::SetTjArtifact(const TextMap& attributes) {
    // Built once, so the logged text is exactly the one sent.
    const std::string text = PayloadText::JsonObjectOfTexts(attributes);
    Log("SetTjArtifact = " + text);
    Call("setTrackArtifact", {text});
}

void TjAndroid::SetCommonParameter(const TextMap& dic) {
    Call("setCommonParameter", {PayloadText::JsonObjectOfTexts(dic)});
}

void TjAndroid::SetALiYunUpData(const std::string& data) {
    Call("setALiYunUpData", {data});
}

void TjAndroid::SetTjExtraData(const TextMap& attributes) {
    Log("SetTjExtraData = " + PayloadText::JsonObjectOfTexts(attributes));
}

}  // namespace Zq

#pragma once
// Statistics on Android: each event one call of the channel layer's Java class. JSON texts are written with the
// JSON writer, so a quote or backslash in a key, value or level id stays inside its string.

#include "channel/bridge/tj/TjBase.h"

namespace Zq {

class TjAndroid : public TjBase {
public:
    void TJCustomEvent(const std::string& eventId) override;
    void TJCustomEvent(const std::string& eventId, const std::string& label) override;
    void TJCustomEvent(const std::string& eventId, const ValueMap& attributes) override;
    void TJCustomEvent(const std::string& eventId, const TextMap& attributes) override;
    void TJEventValue(const std::string& eventId, const ValueMap& attributes, int duration) override;
    void TJEventValue(const std::string& eventId, const TextMap& attributes, int duration) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level, const std::string& score) override;
    void FailLevel(const std::string& level, const std::string& score) override;
    void onPageStart(const std::string& sid) override;
    void onPageEnd(const std::string& sid) override;
    void SetTjLevelId(const std::string& levelId) override;
    // Embeds the caller's JSON text as it stands.
    void SetTjActivityProgress(const std::string& json) override;
    void SetTjArtifact(const TextMap& attributes) override;
    void SetCommonParameter(const TextMap& dic) override;
    void SetALiYunUpData(const std::string& data) override;
    // Nothing goes to Java: the text is only logged.
    void SetTjExtraData(const TextMap& attributes) override;
};

}  // namespace Zq

#pragma once
// A prepared video promotion: a player on the media manager's object that plays into the manager's texture.

#include <memory>

#include "marketing/ICrossPromotionUIManager.h"
#include "platform/render/RenderTexture.h"
#include "platform/video/VideoPlayer.h"

class CrossPromotionUIVideoManager : public ICrossPromotionUIManager {
public:
    static constexpr const char* kNotReady = "Video is not ready to be displayed";

    CrossPromotionUIVideoManager(CrossPromotionModelPtr model, platform::Ref<platform::VideoPlayer> player,
                                 std::shared_ptr<platform::RenderTexture> texture)
        : _crossPromotionModel(std::move(model)), _videoPlayer(std::move(player)), _texture(std::move(texture)) {}

    // Plays into the texture; once prepared it starts a new loading pass of the format, so that the next show may
    // bring another app.
    platform::Promise<CrossPromotionModelPtr> ShowCrossPromo(const std::string& crossPromoId) override;
    void HideCrossPromo() override;
    void TrackImpression(const std::string& /*adType*/) {}

    platform::VideoPlayer* Player() const { return _videoPlayer.Get(); }

private:
    CrossPromotionModelPtr _crossPromotionModel;
    platform::Ref<platform::VideoPlayer> _videoPlayer;
    std::shared_ptr<platform::RenderTexture> _texture;
};

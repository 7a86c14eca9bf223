/*
 * Plays a promotion's video into the given texture and resolves with its model, or rejects with
 * kNotReady while the player is gone or not yet prepared. Hiding detaches the texture and rewinds
 * to the first frame.
 */
#include "marketing/CrossPromotionUIVideoManager.h"

#include <exception>
#include <stdexcept>

#include "marketing/CrossPromotionManager.h"

platform::Promise<CrossPromotionModelPtr> CrossPromotionUIVideoManager::ShowCrossPromo(
    const std::string& crossPromoId) {
    using Result = platform::Promise<CrossPromotionModelPtr>;
    platform::VideoPlayer* player = _videoPlayer.Get();
    if (!player) return Result::Rejected(std::make_exception_ptr(std::runtime_error(kNotReady)));
    player->SetTargetTexture(_texture);
    player->Play();
    // Play runs before this check, so a rejected show has already attached the texture and asked
    // the player to start.
    if (!player->IsPrepared()) return Result::Rejected(std::make_exception_ptr(std::runtime_error(kNotReady)));
    if (CrossPromotionManager* manager = CrossPromotionManager::TryInstance()) {
        if (_crossPromotionModel->AdsFormatEnum) {
            // Nothing waits for this loading pass, and its failure is swallowed so that it cannot
            // spoil the current show.
            manager->Init(*_crossPromotionModel->AdsFormatEnum).Catch([](std::exception_ptr) {});
        }
    }
    _crossPromotionModel->LoadedCrossPromoId = crossPromoId;
    return Result::Resolved(_crossPromotionModel);
}

void CrossPromotionUIVideoManager::HideCrossPromo() {
    platform::VideoPlayer* player = _videoPlayer.Get();
    if (!player) return;
    player->SetTargetTexture(nullptr);
    player->Pause();
    player->SetFrame(0);
}

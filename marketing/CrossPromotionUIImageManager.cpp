/*
 * Marks the shared model with the id it is shown under and hands that same model back in an
 * already resolved promise.
 */
#include "marketing/CrossPromotionUIImageManager.h"

platform::Promise<CrossPromotionModelPtr> CrossPromotionUIImageManager::ShowCrossPromo(
    const std::string& crossPromoId) {
    _crossPromotionModel->LoadedCrossPromoId = crossPromoId;
    return platform::Promise<CrossPromotionModelPtr>::Resolved(_crossPromotionModel);
}

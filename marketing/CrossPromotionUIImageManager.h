#pragma once
// A prepared image promotion: showing it only names the id it was shown under.

#include "marketing/ICrossPromotionUIManager.h"

class CrossPromotionUIImageManager : public ICrossPromotionUIManager {
public:
    explicit CrossPromotionUIImageManager(CrossPromotionModelPtr model) : _crossPromotionModel(std::move(model)) {}

    platform::Promise<CrossPromotionModelPtr> ShowCrossPromo(const std::string& crossPromoId) override;
    void HideCrossPromo() override {}

private:
    CrossPromotionModelPtr _crossPromotionModel;
};

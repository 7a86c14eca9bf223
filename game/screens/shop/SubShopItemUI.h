#pragma once
// The game's shop cell: a dimmed figure and sprite for an item the player does not own, the "Selected" pose of the
// figure, and a bonus label on premium cells.

#include <memory>
#include <string>
#include <vector>

#include "game/screens/shop/ShopItemUI.h"
#include "game/screens/shop/SubShopItem.h"
#include "platform/math/Color.h"

class SubShopItemUI : public Orvane::Vorp::Shop::ShopItemUI {
public:
    static void Reflect(platform::TypeBuilder<SubShopItemUI>& type);

    platform::Color unlocked3DColor{1, 1, 1, 1};
    platform::Color locked3DColor{0.33f, 0.33f, 0.33f, 1};
    // One per place among the cell's siblings.
    std::vector<platform::Ref<platform::SceneObject>> _textBonusGos;
    std::string selected3DAnimatorTrigger = "Selected";

    std::shared_ptr<SubShopItem> GetSubShopItem();
    void UpdateUI() override;

protected:
    void OnEnable() override;
    void SelectedPose(platform::Animator* animator) override;
    std::vector<std::string> ExtraResets() const override { return {selected3DAnimatorTrigger}; }

private:
    std::shared_ptr<SubShopItem> _SubShopItem;
};

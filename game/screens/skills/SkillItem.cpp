/*
 * Draws one skill's row from the skill manager and the wallet, and sells the next level. Init must
 * run before Show, because it stores the skill and finds the parts that the drawing steps write
 * to. Show picks one of two faces, max level or upgradable, and nothing refreshes by itself: after
 * a purchase OnClick redraws this row and then calls the popup's handler.
 */
#include "game/screens/skills/SkillItem.h"

#include <fmt/format.h>

#include "game/race/economy/CoinsController.h"
#include "game/race/skills/CommonSkillManager.h"
#include "game/screens/skills/SkillUi.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

SKYDASH_REGISTER_COMPONENT(SkillItem);

using skillui::Child;
using skillui::Part;
using skillui::SetActive;
using skillui::SetText;

void SkillItem::Reflect(platform::TypeBuilder<SkillItem>& type) {
    type.Field("EnoughMoneyImagePath", &SkillItem::EnoughMoneyImagePath)
        .Field("NotEnoughMoneyImagePath", &SkillItem::NotEnoughMoneyImagePath)
        .Field("CurSkill", &SkillItem::CurSkill);
}

void SkillItem::Init(CommonSkillsEnum skill, std::function<void()> upgradeHandler) {
    CurSkill = skill;
    UpgradeHandler = std::move(upgradeHandler);
    platform::SceneObject& root = Object();
    _txtLevel = Part<platform::Text>(root, "Level/LevelValue");
    _txtCost = Part<platform::Text>(root, "BtnUpgrade/Cost");
    _txtMaxLevelValue = Part<platform::Text>(root, "MaxLevelValue/Text");
    _txtLevelValue1 = Part<platform::Text>(root, "LevelValue/TextLeft");
    _txtLevelValue2 = Part<platform::Text>(root, "LevelValue/TextRight");
    _objMaxLevelValue = Child(root, "MaxLevelValue");
    _objLevelValue = Child(root, "LevelValue");
    _btnUpgrade = Part<platform::Button>(root, "BtnUpgrade");
    _imgUpgrade = Part<platform::Image>(root, "BtnUpgrade");
    _objMaxLevel = Child(root, "BtnMaxLevel");
    // Init may run again on the same row, but the listener is added once; a second one would make
    // a single press buy two levels.
    if (platform::Button* button = _btnUpgrade.Get(); button && !_bound) {
        _bound = true;
        const platform::Ref<SkillItem> self(this);
        button->onClick.AddListener([self] {
            if (SkillItem* item = self.Get()) item->OnClick();
        });
    }
    IsPercent = CommonSkillManager::Instance().IsPercent(skill);
}

// With IsPercent set, 12.5 becomes "12.5%". Init reads the flag, so a value formatted earlier
// would lack the sign.
std::string SkillItem::FormatValue(float value) const {
    return fmt::format("{}", value) + (IsPercent ? "%" : "");
}

void SkillItem::Show() {
    CommonSkillManager& manager = CommonSkillManager::Instance();
    const bool isMax = manager.IsMaxLevel(CurSkill);
    ShowIsMaxLevelObj(isMax);
    SetText(_txtLevel, std::to_string(manager.CurrentLevelShow(CurSkill)));
    // The next level's value and price are looked up only below max level, where a next level
    // exists.
    if (isMax) {
        ShowMaxLevelValue();
    } else {
        ShowCurLevelValue();
        ShowButtonState();
    }
}

void SkillItem::ShowIsMaxLevelObj(bool isMax) {
    SetActive(_objMaxLevel, isMax);
    SetActive(_objMaxLevelValue, isMax);
    SetActive(_objLevelValue, !isMax);
    // The upgrade picture sits on this same object, so it is hidden together with the button.
    if (platform::Button* button = _btnUpgrade.Get()) button->Object().SetActive(!isMax);
}

void SkillItem::ShowMaxLevelValue() {
    SetText(_txtMaxLevelValue, FormatValue(CommonSkillManager::Instance().CurrentLevelValue(CurSkill)));
}

void SkillItem::ShowCurLevelValue() {
    CommonSkillManager& manager = CommonSkillManager::Instance();
    SetText(_txtLevelValue1, FormatValue(manager.CurrentLevelValue(CurSkill)));
    SetText(_txtLevelValue2, FormatValue(manager.LevelValue(CurSkill, manager.CurrentLevel(CurSkill) + 1)));
}

void SkillItem::ShowButtonState() {
    UpgradeCost = CommonSkillManager::Instance().UpgradeLevelCost(CurSkill);
    SetText(_txtCost, std::to_string(UpgradeCost));
    const CoinsController* wallet = CoinsController::Instance();
    // A missing wallet or a negative price counts as not enough. A price of 100 needs at least 100
    // coins: 100 gives the normal picture, 99 the grey one. The flag only chooses the picture;
    // OnClick asks the wallet again.
    EnoughCoin = wallet && UpgradeCost >= 0 && wallet->GetCurrentCoins() >= UpgradeCost;
    if (platform::Image* image = _imgUpgrade.Get()) {
        image->SetSprite(
            platform::SpriteLibrary::Current().Load(EnoughCoin ? EnoughMoneyImagePath : NotEnoughMoneyImagePath));
    }
}

void SkillItem::OnClick() {
    CommonSkillManager& manager = CommonSkillManager::Instance();
    // At max level there is no price (-1) and nothing to buy.
    const int32_t cost = manager.UpgradeLevelCost(CurSkill);
    if (manager.IsMaxLevel(CurSkill) || cost < 0) return;
    CoinsController* wallet = CoinsController::Instance();
    if (!wallet) return;
    // The wallet refuses with its toast when the balance is short, whatever the last display counted.
    const CommonSkillsEnum skill = CurSkill;
    // The action holds the skill by value, so it doesn't depend on the row. The level is raised
    // inside the wallet's call, and the Show below then reads the new one.
    const bool bought = wallet->BuyCoins(cost, "skill upgrade", [skill] {
        CommonSkillManager::Instance().UpgradeLevel(skill);
        return true;
    });
    if (!bought) return;
    Show();
    // The balance has changed for the other rows too, so the popup uses this call to redraw them
    // and their button pictures.
    if (UpgradeHandler) UpgradeHandler();
}

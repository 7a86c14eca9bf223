#pragma once
// One skill's row in the skill popups: its level, its value now and at the next level (or its value at max level),
// and the upgrade button with its price. An upgrade spends the price through the wallet and raises the level
// only when the payment goes through; at max level there is nothing to buy.
//
// Its parts are found under its own object: "Level/LevelValue", "BtnUpgrade/Cost", "MaxLevelValue/Text",
// "LevelValue/TextLeft", "LevelValue/TextRight", "MaxLevelValue", "LevelValue", "BtnUpgrade", "BtnMaxLevel"; any of
// them may be missing.

#include <cstdint>
#include <functional>
#include <string>

#include "game/race/skills/CommonSkillsEnum.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Text;
class Button;
class Image;
class SceneObject;
}  // namespace platform

class SkillItem : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<SkillItem>& type);

    void Init(CommonSkillsEnum skill, std::function<void()> upgradeHandler);
    void Show();
    void ShowIsMaxLevelObj(bool isMax);
    void ShowMaxLevelValue();
    void ShowCurLevelValue();
    void ShowButtonState();
    // The upgrade button.
    void OnClick();

    // A value in the default number format, with "%" for a percentage skill.
    std::string FormatValue(float value) const;

    std::string EnoughMoneyImagePath = "skill_button";
    std::string NotEnoughMoneyImagePath = "skill_button_grey";
    CommonSkillsEnum CurSkill = CommonSkillsEnum::SizeIncrease;
    bool IsPercent = false;
    int32_t UpgradeCost = 0;
    bool EnoughCoin = false;
    std::function<void()> UpgradeHandler;

private:
    platform::Ref<platform::Text> _txtLevel;
    platform::Ref<platform::Text> _txtCost;
    platform::Ref<platform::Text> _txtMaxLevelValue;
    platform::Ref<platform::Text> _txtLevelValue1;
    platform::Ref<platform::Text> _txtLevelValue2;
    platform::Ref<platform::SceneObject> _objMaxLevelValue;
    platform::Ref<platform::SceneObject> _objLevelValue;
    platform::Ref<platform::SceneObject> _objMaxLevel;
    platform::Ref<platform::Button> _btnUpgrade;
    platform::Ref<platform::Image> _imgUpgrade;
    bool _bound = false;
};

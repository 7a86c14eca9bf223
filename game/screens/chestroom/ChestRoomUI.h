#pragma once
// The chest room's screen: the grid of chest views made from a template, the row of key icons, the best reward on
// top, the money display and the advert, close and no-thanks buttons. It draws the controller's current visit; its
// closing animation ends by destroying the chests and keys and hiding the screen.

#include <memory>
#include <vector>

#include "game/screens/chestroom/ChestRoomItem.h"
#include "platform/anim/AnimationEventTarget.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Animator;
class SceneObject;
class Text;
}  // namespace platform

namespace Orvane::Vorp::ChestRoom {

class ChestRoomController;
class ChestRoomItemUI;

class ChestRoomUI : public platform::Behaviour, public platform::AnimationEventTarget {
public:
    static constexpr const char* kMenuName = "ChestRoom";
    // The closing animation's event that hides the screen.
    static constexpr const char* kClosedEvent = "Deactivate";
    // Real seconds between two chests starting their idle animation.
    static constexpr double kIdleStagger = 0.3;

    static void Reflect(platform::TypeBuilder<ChestRoomUI>& type);
    ChestRoomUI();

    platform::Ref<ChestRoomController> controller;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::SceneObject> MoneyDisplayHolder;
    platform::Ref<platform::Text> moneyText;
    platform::Ref<platform::SceneObject> ChestsHolder;
    platform::Ref<platform::Text> openXChestsText;
    platform::Ref<ChestRoomItemUI> bestRewardUI;
    platform::Ref<platform::SceneObject> KeysHolder;
    platform::Ref<platform::SceneObject> rewardedButton;
    platform::Ref<platform::SceneObject> closeButton;
    platform::Ref<platform::SceneObject> noThanksButton;
    platform::TemplateRef chestUIBlueprint;
    platform::TemplateRef keyUIBlueprint;

    int nbChestsOpened = 0;
    std::vector<platform::Ref<ChestRoomItemUI>> chests;
    bool bestRewardDiscovered = false;

    virtual void UpdateUI();
    virtual void UpdateKeysCountUI();
    virtual void Open();
    virtual void Close();
    // Keys are out: the advert offer (with the no-thanks button) when offering, else the close button.
    virtual void AnimateNoMoreKeysUI(bool offerMoreKeys);
    virtual void AnimateEarnedKeysUI();
    virtual void WatchRewarded();
    virtual void BestRewardDiscovered();

    void CreateKeys(int count);
    void CreateAllChests(const std::vector<ChestRoomItemPtr>& items);
    void DestroyAllChests();
    // The end of the closing animation: chests and keys destroyed, the screen hidden.
    void Deactivate();
    // The controller of this view: its own link, else the module's instance.
    ChestRoomController* Controller() const;
    void SetChestRoomController();

protected:
    void Fire(const char* trigger);

private:
    void CreateChestForItem(const ChestRoomItemPtr& item);
    void DestroyKeys();
    platform::Routine StartIdleAnimations(std::vector<platform::Ref<ChestRoomItemUI>> views);
};

}  // namespace Orvane::Vorp::ChestRoom

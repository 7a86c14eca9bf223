#pragma once
// The view of one chest, or (isBestRewardUI) the best-reward display at the top of the chest room. A chest opens on
// a click while it is closed and the visit has a key left; it shows its coins with their amount or its item's
// picture. No off-screen renderer draws live figures here: a shop item shows its preview picture, and the figure of
// an item made from a template is not drawn (StopRendering and SetupObject3D have nothing to do).

#include "game/screens/chestroom/ChestRoomItem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Animator;
class CanvasGroup;
class Image;
class SceneObject;
class Text;
}  // namespace platform

namespace Orvane::Vorp::ChestRoom {

class ChestRoomUI;

class ChestRoomItemUI : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ChestRoomItemUI>& type);

    bool isBestRewardUI = false;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> coinsImage;
    platform::Ref<platform::Text> nbText;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::CanvasGroup> chestHolder;
    platform::Ref<platform::CanvasGroup> coinsHolder;
    platform::Ref<platform::CanvasGroup> itemHolder;
    platform::Ref<platform::SceneObject> _fxImage;

    const ChestRoomItemPtr& item() const { return _item; }
    void SetItem(ChestRoomItemPtr item) { _item = std::move(item); }
    ChestRoomUI* chestRoomUI() const { return _chestRoomUI.Get(); }
    void SetChestRoomUI(ChestRoomUI* view);

    void StartAnimation();
    // Whether a click would open the chest now: it is closed and the visit has a key left.
    bool CanOpen() const;
    virtual void OnClick();
    virtual void UpdateUI();
    // The item's picture is no longer drawn into this view.
    virtual void StopRendering();
    virtual void SetupObject3D();
    virtual void ActivateOpenChestFx() {}
    virtual void DisableOpenChestFx() {}

protected:
    void OnCreate() override;

private:
    ChestRoomItemPtr _item;
    platform::Ref<ChestRoomUI> _chestRoomUI;
};

}  // namespace Orvane::Vorp::ChestRoom

#pragma once
// The popups module's new-skin popup: announces the last item unlocked while the shop was closed (items unlocked
// inside the open shop are not announced), drawn in its unlocked look. The unlocks of the shop's own start-up (each
// category's first item given to a new player) come before it reads as initialised and are no news either.

#include <memory>
#include <string>

#include "game/screens/popups/Popup.h"
#include "game/screens/shop/ShopItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace Orvane::Vorp::PopupsManager {

class PopupNewSkin : public Popup {
public:
    static void Reflect(platform::TypeBuilder<PopupNewSkin>& type);

    platform::Ref<platform::Image> image2D;
    platform::Ref<platform::Animator> animator2D;
    platform::Ref<platform::RawImage> image3D;

    void Init() override;
    void Show() override;
    void Hide() override;
    bool CanBeShown() override;
    virtual void ItemUnlocked(const std::string& id);
    void LockItemsRegistration() { _itemsRegistrationLocked = true; }
    void UnlockItemsRegistration() { _itemsRegistrationLocked = false; }

    const std::shared_ptr<Shop::ShopItem>& UnlockedItem() const { return _unlockedItem; }

private:
    bool _itemsRegistrationLocked = false;
    std::shared_ptr<Shop::ShopItem> _unlockedItem;
};

}  // namespace Orvane::Vorp::PopupsManager

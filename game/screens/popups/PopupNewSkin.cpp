/*
 * Holds one unlocked shop item until the popup is shown and dismissed. Init subscribes to the
 * shop's unlock, open and close events; an accepted unlock fills _unlockedItem, which CanBeShown
 * requires, Show draws and Hide drops. Init has to run while a shop exists, or no item arrives
 * through these events.
 */
#include "game/screens/popups/PopupNewSkin.h"

#include "game/screens/shop/ShopController.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::PopupsManager::PopupNewSkin);

namespace Orvane::Vorp::PopupsManager {

using Shop::ShopItemStatus;

void PopupNewSkin::Reflect(platform::TypeBuilder<PopupNewSkin>& type) {
    type.Base<Popup>()
        .Field("image2D", &PopupNewSkin::image2D)
        .Field("animator2D", &PopupNewSkin::animator2D)
        .Field("image3D", &PopupNewSkin::image3D);
}

void PopupNewSkin::Init() {
    Shop::ShopController* shop = Shop::ShopController::Current();
    if (!shop) return;
    // The listeners hold a Ref instead of a bare pointer and skip the call when it gives null.
    const platform::Ref<PopupNewSkin> self(this);
    shop->OnItemUnlocked.AddListener([self](const std::string& id) {
        if (PopupNewSkin* popup = self.Get()) popup->ItemUnlocked(id);
    });
    shop->OnOpenShop.AddListener([self] {
        if (PopupNewSkin* popup = self.Get()) popup->LockItemsRegistration();
    });
    shop->OnCloseShop.AddListener([self] {
        if (PopupNewSkin* popup = self.Get()) popup->UnlockItemsRegistration();
    });
}

void PopupNewSkin::ItemUnlocked(const std::string& id) {
    if (_itemsRegistrationLocked) return;
    Shop::ShopController* shop = Shop::ShopController::Current();
    // A later unlock replaces an earlier one that was not yet announced: unlocking A and then B
    // leaves only B to show.
    if (shop && shop->IsInitialized()) _unlockedItem = shop->GetItem(id);
}

bool PopupNewSkin::CanBeShown() {
    return _unlockedItem != nullptr && Popup::CanBeShown();
}

void PopupNewSkin::Show() {
    Popup::Show();
    if (Shop::ShopController* shop = Shop::ShopController::Current(); shop && _unlockedItem) {
        shop->StartPopupRendering(_unlockedItem, ShopItemStatus::Unlocked, nullptr, image3D.Get(), false, nullptr,
                                  nullptr, nullptr, false);
    }
    if (platform::Image* flat = image2D.Get()) flat->Object().SetActive(false);
    if (platform::RawImage* raw = image3D.Get()) raw->Object().SetActive(true);
}

void PopupNewSkin::Hide() {
    // Rendering is stopped with the same item, status and image that Show started it with, so this
    // must come before _unlockedItem is cleared.
    if (Shop::ShopController* shop = Shop::ShopController::Current(); shop && _unlockedItem) {
        shop->StopRendering(_unlockedItem, ShopItemStatus::Unlocked, image3D.Get());
    }
    _unlockedItem = nullptr;
    Popup::Hide();
}

}  // namespace Orvane::Vorp::PopupsManager

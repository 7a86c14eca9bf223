/*
 * A component whose two actions each look up their controller when called and do nothing if there
 * is none; the monetization manager is initialised on creation.
 */
#include "devtools/console/PopupExample.h"

#include "game/screens/popups/PopupsController.h"
#include "game/screens/shop/ShopController.h"
#include "marketing/MonetizationManager.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::DevTools::Console {

void PopupExample::Reflect(platform::TypeBuilder<PopupExample>& type) {
    // Registered by name as text, so renaming a method in C++ does not change the name reflection
    // knows it by.
    type.Method("UnlockShopItem", &PopupExample::UnlockShopItem).Method("OnClickButton", &PopupExample::OnClickButton);
}

void PopupExample::OnCreate() {
    MonetizationManager::Instance().Init();
}

void PopupExample::UnlockShopItem() {
    if (auto* shop = Orvane::Vorp::Shop::ShopController::Current()) shop->UnlockItem("2", true);
}

void PopupExample::OnClickButton() {
    using Orvane::Vorp::PopupsManager::PopupsController;
    if (PopupsController* popups = PopupsController::Instance()) popups->ShowPopup();
}

}  // namespace Orvane::DevTools::Console

SKYDASH_REGISTER_COMPONENT(Orvane::DevTools::Console::PopupExample);

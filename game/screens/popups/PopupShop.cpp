/*
 * Gives popups a short way to the shop's renderer, the shop view and the toast, with the checks
 * for missing objects made here. RenderInto and StopRender form a pair that names a drawing by
 * item, look and image. The functions look up the shop, view or toast at each call and keep
 * nothing in between.
 */
#include "game/screens/popups/PopupShop.h"

#include "game/race/common/TipsManager.h"
#include "game/screens/shop/ShopController.h"
#include "game/screens/shop/ShopViewCanvasReferencer.h"
#include "platform/loop/Host.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace popupshop {

using Orvane::Vorp::Shop::ShopController;

void RenderInto(const std::shared_ptr<ShopItem>& item, ShopItemStatus look,
                const platform::Ref<platform::RawImage>& image, float scale) {
    ShopController* shop = ShopController::Current();
    platform::RawImage* raw = image.Get();
    if (!shop || !item || !raw) return;
    shop->StartRendering(item, look, nullptr, raw, false, nullptr, nullptr, nullptr, false);
    // Colour and scale are set on the image, not on the item; a scale of 1.5 becomes (1.5, 1.5,
    // 1.5).
    raw->SetColor(platform::Color{1, 1, 1, 1});
    raw->Object().GetTransform().SetLocalScale(glm::vec3(scale, scale, scale));
}

void StopRender(const std::shared_ptr<ShopItem>& item, ShopItemStatus look,
                const platform::Ref<platform::RawImage>& image) {
    ShopController* shop = ShopController::Current();
    if (!shop || !item) return;
    // Unlike in RenderInto, a lost image does not end the call: the shop is still asked to stop,
    // with a null image.
    shop->StopRendering(item, look, image.Get());
}

void CloseShopView() {
    platform::Host* host = platform::Host::TryCurrent();
    if (!host) return;
    if (auto* view = host->Scenes().FindObjectOfType<Orvane::Vorp::Shop::ShopViewCanvasReferencer>(false)) {
        view->CloseShopAnimated();
    }
}

void Toast(const std::string& text) {
    if (TipsManager* tips = TipsManager::Instance()) tips->Show(text);
}

}  // namespace popupshop

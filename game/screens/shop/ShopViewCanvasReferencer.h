#pragma once
// The shop screen's canvas: opens and closes with its animator, keeps the banner advert away while it shows, and
// brings the shop's view up to date each time it opens once the shop has started.

#include "platform/anim/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::Shop {

class ShopViewCanvasReferencer : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ShopViewCanvasReferencer>& type);

    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Button> _btnRedeem;

    void OpenShopAnimated();
    void CloseShopAnimated();
    // The end of the closing: the canvas goes away.
    void CloseShop();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvane::Vorp::Shop

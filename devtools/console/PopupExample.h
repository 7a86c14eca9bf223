#pragma once
// A sample of the popup calls: the advert facade set up when created, one skin-shop item unlocked, the next
// scheduled popup shown.

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::DevTools::Console {

class PopupExample : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<PopupExample>& type);

    // The item "2", with the unlock notification.
    void UnlockShopItem();
    // The popup controller's next scheduled popup.
    void OnClickButton();

protected:
    void OnCreate() override;
};

}  // namespace Orvane::DevTools::Console

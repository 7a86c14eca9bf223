#pragma once
// One line of the hub: an app's icon, and a button that leads to its tracked store link.

#include "marketing/CrossPromotionModel.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Signal.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class AppLineBehaviour : public platform::Behaviour {
public:
    static constexpr const char* kClickEvent = "HUB_APP_CLICKED";

    static void Reflect(platform::TypeBuilder<AppLineBehaviour>& type);

    // Loads the app's icon; once it arrives, shows it and makes the button send the click event and open the app's
    // tracked link. A later Init replaces the click of an earlier one.
    void Init(const CrossPromotionModelPtr& model);

    platform::Ref<platform::Image> Icon;
    platform::Ref<platform::Button> button;

private:
    void Clicked(const CrossPromotionModelPtr& model) const;

    platform::Signal<>::ListenerId _listener = 0;
    bool _hasListener = false;
};

#include "channel/bridge/YXDebugDialog.h"

#include <exception>

#include "channel/bridge/core/CoreManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

SKYDASH_REGISTER_COMPONENT(Zq::YXDebugDialog);

namespace Zq {

void YXDebugDialog::Reflect(platform::TypeBuilder<YXDebugDialog>& /*type*/) {}

void YXDebugDialog::OnCreate() {
    platform::Button* button = GetComponent<platform::Button>();
    if (!button) {
        platform::Log::Warningf("{}: YXDebugDialog finds no button on its object; the debug dialog cannot open",
                                Object().Name());
        return;
    }
    platform::Ref<YXDebugDialog> self(this);
    button->onClick.AddListener([self] {
        if (YXDebugDialog* dialog = self.Get()) dialog->BtnClick();
    });
}

void YXDebugDialog::BtnClick() {
    platform::Log::Info("Open YX");
    try {
        CoreManager::Instance().ShowYXDebugDialog();
    } catch (const std::exception&) {
        // A debug dialog the channel cannot show is not the player's problem.
    }
}

}  // namespace Zq

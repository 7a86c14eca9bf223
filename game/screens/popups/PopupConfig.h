#pragma once
// One entry of the popups controller's list: the popup's id (unique within the controller), the template it is
// made from, and the popup made from it at start-up.

#include <string>

#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::PopupsManager {

class Popup;

struct PopupConfig {
    static void Reflect(platform::TypeBuilder<PopupConfig>& type);

    std::string id;
    platform::TemplateRef blueprint;
    // Filled when the controller starts.
    platform::Ref<Popup> popup;
};

}  // namespace Orvane::Vorp::PopupsManager

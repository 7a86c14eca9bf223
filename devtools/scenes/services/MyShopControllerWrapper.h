#pragma once
// A sample of the skin shop's drawing calls: the item named in the text input is drawn into the wrapper's own image,
// preview, name and description, in the state chosen in the dropdown, and stopped again. Buttons reach it by method
// name: "Render", "StopRendering", "Test".

#include <memory>
#include <string>

#include "core/extensions/EventMethodTarget.h"
#include "game/screens/shop/ShopController.h"
#include "platform/anim/Animator.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::Shop::Example {

class MyShopControllerWrapper : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    MyShopControllerWrapper();

    static void Reflect(platform::TypeBuilder<MyShopControllerWrapper>& type);

    // Nothing without an input text or for an id the shop does not know.
    void Render();
    void StopRendering();
    void Test() {}

    platform::Ref<platform::InputField> input;
    platform::Ref<platform::Dropdown> dropdown;
    platform::Ref<platform::RawImage> previewImg;
    platform::Ref<platform::Image> img;
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::Text> name;
    platform::Ref<platform::Text> desc;
    platform::Ref<platform::Toggle> cellViewToggle;
    int32_t renderId = 0;
    std::shared_ptr<platform::Texture> texture;

protected:
    void OnCreate() override;

private:
    // The shop's item of the input's id, or null.
    ShopController::ItemPtr InputItem() const;
    // The dropdown's choice; Locked without a dropdown.
    ShopItemStatus ChosenStatus() const;
};

}  // namespace Orvane::Vorp::Shop::Example

/*
 * Turns the scene's widgets into drawing calls on the current shop. Render and StopRendering each
 * read the input and the dropdown afresh, so a stop applies to the item and state chosen at that
 * moment. InputItem gives an item only while a shop exists, which is why both methods use
 * ShopController::Current() without testing it again.
 */
#include "devtools/scenes/services/MyShopControllerWrapper.h"

#include "marketing/MonetizationManager.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"

namespace Orvane::Vorp::Shop::Example {

MyShopControllerWrapper::MyShopControllerWrapper() {
    OnEventMethod("Render", [this] { Render(); });
    OnEventMethod("StopRendering", [this] { StopRendering(); });
    OnEventMethod("Test", [this] { Test(); });
}

void MyShopControllerWrapper::Reflect(platform::TypeBuilder<MyShopControllerWrapper>& type) {
    type.Field("input", &MyShopControllerWrapper::input)
        .Field("dropdown", &MyShopControllerWrapper::dropdown)
        .Field("previewImg", &MyShopControllerWrapper::previewImg)
        .Field("img", &MyShopControllerWrapper::img)
        .Field("anim", &MyShopControllerWrapper::anim)
        .Field("name", &MyShopControllerWrapper::name)
        .Field("desc", &MyShopControllerWrapper::desc)
        .Field("cellViewToggle", &MyShopControllerWrapper::cellViewToggle)
        .Field("renderId", &MyShopControllerWrapper::renderId);
}

void MyShopControllerWrapper::OnCreate() {
    // Only starts the advert set-up; nothing here waits for its result, so a button may call
    // Render before it has finished.
    MonetizationManager::Instance().Init();
}

ShopController::ItemPtr MyShopControllerWrapper::InputItem() const {
    const platform::InputField* field = input.Get();
    ShopController* shop = ShopController::Current();
    // A missing widget, an empty text and a missing shop all end as null, the same answer as for
    // an unknown id, so callers test one thing.
    if (!field || field->GetText().empty() || !shop) return nullptr;
    return shop->GetItem(field->GetText());
}

// Preview is taken as the highest state. A state added after it would be drawn as Locked until the
// bound below is moved.
ShopItemStatus MyShopControllerWrapper::ChosenStatus() const {
    const platform::Dropdown* choice = dropdown.Get();
    const int value = choice ? choice->Value() : 0;
    // A list with more options than states falls back to the first state.
    return value >= 0 && value <= static_cast<int>(ShopItemStatus::Preview) ? static_cast<ShopItemStatus>(value)
                                                                            : ShopItemStatus::Locked;
}

void MyShopControllerWrapper::Render() {
    const ShopController::ItemPtr item = InputItem();
    if (!item) return;
    // Without a toggle the item is drawn as if the toggle were off.
    const platform::Toggle* cellView = cellViewToggle.Get();
    ShopController::Current()->StartRendering(item, ChosenStatus(), img.Get(), previewImg.Get(),
                                              cellView && cellView->IsOn(), anim.Get(), name.Get(), desc.Get(), false);
}

void MyShopControllerWrapper::StopRendering() {
    if (const ShopController::ItemPtr item = InputItem()) {
        ShopController::Current()->StopRendering(item, ChosenStatus(), previewImg.Get());
    }
    // Done even when no item was found. It gives up only the wrapper's own share, so the texture
    // lives on while something else holds it.
    texture = nullptr;
}

}  // namespace Orvane::Vorp::Shop::Example

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::Example::MyShopControllerWrapper);

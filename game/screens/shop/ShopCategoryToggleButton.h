#pragma once
// The tab of one category in a category view's tab bar: its border, background and logo take the selected or the
// plain look, and a click shows its category. The game's tab also sinks a little when not selected.

#include <memory>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace platform {
template <class T>
class TypeBuilder;
class Material;
}  // namespace platform

namespace Orvane::Vorp::Shop {

class ShopCategoryToggleButton : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ShopCategoryToggleButton>& type);

    // The category's place in the shop's list.
    int index = 0;
    platform::Ref<platform::Image> BorderImg, BGImg, LogoImg;
    std::shared_ptr<platform::Material> BorderSelectedMat, BorderNotSelectedMat, BGSelectedMat, BGNotSelectedMat;
    platform::Color LogoSelectedMat{1, 1, 1, 1};
    platform::Color LogoNotSelectedMat{1, 1, 1, 1};

    virtual void UpdateUI(bool selected);
    void UpdateSelected() { UpdateUI(true); }
    void UpdateNotSelected() { UpdateUI(false); }
    virtual void OnClick();

protected:
    // A click of the button on the same object shows the tab's category.
    void OnCreate() override;
};

}  // namespace Orvane::Vorp::Shop

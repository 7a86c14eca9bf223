/*
 * Builds a keypad from the scene's child objects and keeps the typed code in the input field
 * alone, with no second copy to hold in step. Init finds the parts and attaches the listeners;
 * digit presses append, and redeeming hands the whole text to the shop and closes the window only
 * when an item comes back. The button listeners hold a reference to the window and test it on each
 * press.
 */
#include "game/screens/popups/InputCodeWindow.h"

#include <charconv>

#include "game/screens/popups/PopupRedeemEgg.h"
#include "game/screens/popups/PopupShop.h"
#include "game/screens/shop/SubShopController.h"
#include "game/screens/skills/SkillUi.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Text.h"

SKYDASH_REGISTER_COMPONENT(InputCodeWindow);

namespace {

// A button's digit is its object's name, which must be one decimal digit.
bool DigitOf(const std::string& name, int& digit) {
    // The end check refuses trailing text and the range check refuses larger numbers: "7" gives 7,
    // while "7a", "12" and an empty name fail.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), digit);
    return error == std::errc() && end == name.data() + name.size() && digit >= 0 && digit <= 9;
}

}  // namespace

void InputCodeWindow::Reflect(platform::TypeBuilder<InputCodeWindow>& type) {
    type.Base<BasePanelControllerBase>().Field("_popupRedeemSkin", &InputCodeWindow::_popupRedeemSkin);
}

InputCodeWindow::InputCodeWindow() {
    OnEventMethod("Show", [this] { Show(); });
}

void InputCodeWindow::Init() {
    // The base hides the panel through SetVisible, not Hide, so the input field, not yet looked
    // up, is left alone.
    BasePanelControllerBase::Init();
    platform::SceneObject& root = Object();
    _inputField = skillui::Part<platform::InputField>(root, "InputField");
    _btnClose = skillui::Part<platform::Button>(root, "BtnClose");
    _btnRedeem = skillui::Part<platform::Button>(root, "BtnRedeem");
    _btnInput = skillui::Part<platform::Button>(root, "BtnInput");
    const platform::Ref<InputCodeWindow> self(this);
    _btnNums.clear();
    if (platform::SceneObject* numbers = root.FindChild("Numbers", true)) {
        for (size_t i = 0; i < numbers->ChildCount(); ++i) {
            platform::SceneObject& key = numbers->Child(i);
            platform::Button* button = key.GetComponent<platform::Button>();
            int digit = 0;
            if (!button) continue;
            if (!DigitOf(key.Name(), digit)) {
                platform::Log::Warningf("InputCodeWindow: the key \"{}\" is named after no digit", key.Name());
                continue;
            }
            _btnNums.emplace_back(button);
            if (key.ChildCount() > 0) {
                if (platform::Text* label = key.Child(0).GetComponent<platform::Text>()) {
                    // The label is written from the parsed digit, so a key shows the value it
                    // enters.
                    label->SetText(std::to_string(digit));
                }
            }
            button->onClick.AddListener([self, digit] {
                if (InputCodeWindow* window = self.Get()) window->NumberPressed(digit);
            });
        }
    }
    auto bind = [self](const platform::Ref<platform::Button>& button, void (InputCodeWindow::*action)()) {
        if (platform::Button* held = button.Get()) {
            held->onClick.AddListener([self, action] {
                if (InputCodeWindow* window = self.Get()) (window->*action)();
            });
        }
    };
    bind(_btnRedeem, &InputCodeWindow::OnRedeem);
    bind(_btnInput, &InputCodeWindow::ClearNumber);
    bind(_btnClose, &InputCodeWindow::Hide);
}

void InputCodeWindow::Show() {
    BasePanelControllerBase::Show();
}

void InputCodeWindow::Hide() {
    BasePanelControllerBase::Hide();
    // Closing drops a half-typed code, so the next opening starts with an empty field.
    ClearNumber();
}

std::string InputCodeWindow::InputNumbers() const {
    const platform::InputField* field = _inputField.Get();
    return field ? field->GetText() : std::string();
}

void InputCodeWindow::ClearNumber() {
    if (platform::InputField* field = _inputField.Get()) field->SetText("");
}

void InputCodeWindow::NumberPressed(int digit) {
    // Tested before appending: with five digits the sixth is still taken, with six a further press
    // only shows the notice. SetNumbers itself sets no limit.
    if (InputNumbers().size() >= kCodeLength) {
        popupshop::Toast(kTooLong);
        return;
    }
    SetNumbers(std::to_string(digit));
}

void InputCodeWindow::SetNumbers(const std::string& text) {
    if (platform::InputField* field = _inputField.Get()) field->SetText(field->GetText() + text);
}

void InputCodeWindow::OnRedeem() {
    const std::string code = InputNumbers();
    if (code.empty()) {
        popupshop::Toast(kEmpty);
        return;
    }
    SubShopController* shop = SubShopController::Instance();
    if (!shop) return;
    const auto item = shop->UnlockNativeItem(code);
    // A refused code leaves the window open with its text in place.
    if (!item) return;
    if (PopupRedeemEgg* egg = PopupRedeemEgg::Instance()) egg->RedeemSucc();
    HideWitoutMiniVideo();
    // The hide above does not pass through this class's Hide, so the field is cleared here.
    ClearNumber();
    if (SubPopupRedeemSkin* popup = _popupRedeemSkin.Get()) popup->Show(item);
}

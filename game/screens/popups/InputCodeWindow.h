#pragma once
// The code-entry keypad: digit buttons append to a six-character code, which the shop checks against its redeem
// codes; a code that wins an item restarts the egg progress and shows the item.
//
// Parts by path under its object: the digit buttons, each child of "Numbers" whose name is its digit; the buttons
// "BtnRedeem", "BtnInput" (clears) and "BtnClose"; the input field "InputField". The menu's egg button opens it by the
// method name "Show".

#include <memory>
#include <string>
#include <vector>

#include "core/extensions/EventMethodTarget.h"
#include "game/screens/panels/BasePanelController.h"
#include "game/screens/popups/SubPopupRedeemSkin.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

class InputCodeWindow : public BasePanelController<InputCodeWindow>,
                        public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    InputCodeWindow();

    static constexpr size_t kCodeLength = 6;
    static constexpr const char* kTooLong = "兑换码为6位数字";
    static constexpr const char* kEmpty = "请输入正确的兑换码";

    static void Reflect(platform::TypeBuilder<InputCodeWindow>& type);

    platform::Ref<SubPopupRedeemSkin> _popupRedeemSkin;

    void Init() override;
    void Show() override;
    void Hide() override;
    void ClearNumber();
    void NumberPressed(int digit);
    void SetNumbers(const std::string& text);
    void OnRedeem();
    std::string InputNumbers() const;

private:
    platform::Ref<platform::InputField> _inputField;
    platform::Ref<platform::Button> _btnClose, _btnRedeem, _btnInput;
    std::vector<platform::Ref<platform::Button>> _btnNums;
};

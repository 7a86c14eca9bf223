#pragma once
// The shop's free-text code window: a code typed in any case is checked in upper case against the shop's redeem
// codes, and the item it wins is shown. It leaves the egg progress alone. Typed text is outside input: only a
// short run of letters and digits is looked up, and the code is never logged.

#include <string>

#include "core/extensions/EventMethodTarget.h"
#include "game/screens/popups/SubPopupRedeemSkin.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"

class RedeemWindowController : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    // The shop canvas's redeem button opens it by the method name "Show".
    RedeemWindowController();

    // Longer texts are no code of this shop.
    static constexpr size_t kMaxCodeLength = 32;

    static void Reflect(platform::TypeBuilder<RedeemWindowController>& type);

    // The last window created, or null.
    static RedeemWindowController* Instance() { return _instance.Get(); }

    platform::Ref<platform::InputField> inputField;
    platform::Ref<platform::Button> btnOK, btnCancel;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<SubPopupRedeemSkin> popupRedeemSkin;

    void Visible(bool visible);
    bool IsVisible() const { return _visible; }
    void Show() { Visible(true); }
    void ClickOK();
    void ClickCancel();

    // The upper-case code, or empty when the text cannot be a code.
    static std::string NormalisedCode(const std::string& typed);

protected:
    void OnCreate() override;

private:
    bool _visible = false;
    inline static platform::Ref<RedeemWindowController> _instance;
};

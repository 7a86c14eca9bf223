/*
 * Takes a typed code to the shop and, when the shop hands back an item, closes the window and
 * opens the redeem popup on that item. OnCreate wires the two buttons and leaves the window
 * hidden; from then on Show, ClickOK and ClickCancel change what is seen through Visible alone.
 * ClickOK passes the text through NormalisedCode first, so the shop's lookup receives only
 * upper-case letters and digits.
 */
#include "game/screens/popups/RedeemWindowController.h"

#include "game/screens/popups/PopupShop.h"
#include "game/screens/shop/SubShopController.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(RedeemWindowController);

void RedeemWindowController::Reflect(platform::TypeBuilder<RedeemWindowController>& type) {
    type.Field("inputField", &RedeemWindowController::inputField)
        .Field("btnOK", &RedeemWindowController::btnOK)
        .Field("btnCancel", &RedeemWindowController::btnCancel)
        .Field("canvasGroup", &RedeemWindowController::canvasGroup)
        .Field("canvas", &RedeemWindowController::canvas)
        .Field("popupRedeemSkin", &RedeemWindowController::popupRedeemSkin);
}

RedeemWindowController::RedeemWindowController() {
    OnEventMethod("Show", [this] { Show(); });
}

void RedeemWindowController::OnCreate() {
    _instance = platform::Ref<RedeemWindowController>(this);
    // The listeners capture a Ref instead of a raw this and resolve it on each click, so a click
    // does nothing once the Ref no longer resolves.
    const platform::Ref<RedeemWindowController> self(this);
    if (platform::Button* ok = btnOK.Get()) {
        ok->onClick.AddListener([self] {
            if (RedeemWindowController* window = self.Get()) window->ClickOK();
        });
    }
    if (platform::Button* cancel = btnCancel.Get()) {
        cancel->onClick.AddListener([self] {
            if (RedeemWindowController* window = self.Get()) window->ClickCancel();
        });
    }
    Visible(false);
}

// The object stays active while hidden; only the canvas group changes. Raycast blocking has to go
// off together with alpha, or the invisible window would still catch presses meant for what lies
// below it. The flag is set even without a canvas group, so IsVisible tells what was last asked
// for.
void RedeemWindowController::Visible(bool visible) {
    _visible = visible;
    if (platform::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(visible ? 1.0f : 0.0f);
        group->SetInteractable(visible);
        group->SetBlocksRaycasts(visible);
    }
    if (visible) {
        if (platform::Canvas* held = canvas.Get()) held->SetSortingOrder(3);
    }
}

// One character outside ASCII letters and digits rejects the whole text instead of being dropped:
// "ab12" gives "AB12", while "ab 12" gives "". The length is that of the raw text, so 32
// characters pass and 33 do not.
std::string RedeemWindowController::NormalisedCode(const std::string& typed) {
    if (typed.empty() || typed.size() > kMaxCodeLength) return "";
    std::string code;
    code.reserve(typed.size());
    for (const char c : typed) {
        if (c >= 'a' && c <= 'z') {
            code += static_cast<char>(c - 'a' + 'A');
        } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            code += c;
        } else {
            return "";
        }
    }
    return code;
}

void RedeemWindowController::ClickOK() {
    platform::InputField* field = inputField.Get();
    if (!field || field->GetText().empty()) return;
    SubShopController* shop = SubShopController::Instance();
    if (!shop) return;
    const std::string code = NormalisedCode(field->GetText());
    if (code.empty()) {
        // Text that cannot be a code gets the shop's answer to an unknown code, without a lookup.
        popupshop::Toast(SubShopController::kInvalidCode);
        return;
    }
    const auto item = shop->UnlockNativeItem(code);
    // Without an item the window stays open and keeps its text, so the player can correct the
    // code.
    if (!item) return;
    field->SetText("");
    Visible(false);
    if (SubPopupRedeemSkin* popup = popupRedeemSkin.Get()) popup->Show(item);
}

void RedeemWindowController::ClickCancel() {
    if (platform::InputField* field = inputField.Get()) field->SetText("");
    Visible(false);
}

/*
 * Shows the balance the wallet hands over and defers the layout to the end of the frame. Enabling
 * waits for a wallet and registers, which brings the first UpdateUI at once; disabling
 * unregisters.
 */
#include "game/race/economy/CurrencyCounterBehaviour.h"

#include <string>

#include "core/extensions/SceneBehaviourExtensions.h"
#include "game/race/economy/CoinsController.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/LayoutGroup.h"

SKYDASH_REGISTER_COMPONENT(CurrencyCounterBehaviour);

using Zorbel::Tools::Extensions::SceneBehaviourExtensions;

void CurrencyCounterBehaviour::Reflect(platform::TypeBuilder<CurrencyCounterBehaviour>& type) {
    type.Field("counterText", &CurrencyCounterBehaviour::counterText);
}

void CurrencyCounterBehaviour::OnEnable() {
    SceneBehaviourExtensions::Wait(
        *this, [] { return CoinsController::Instance() != nullptr; },
        [this] { CoinsController::Instance()->AddCounter(this); });
}

void CurrencyCounterBehaviour::OnDisable() {
    if (CoinsController* wallet = CoinsController::Instance()) wallet->RemoveCounter(this);
}

void CurrencyCounterBehaviour::UpdateUI(int32_t money) {
    if (counterText) counterText->SetText(std::to_string(money));
    // Only marks the row, so several balance changes in one frame cost a single layout pass.
    _rebuildLayout = true;
}

void CurrencyCounterBehaviour::OnAfterFrame() {
    if (!_rebuildLayout) return;
    _rebuildLayout = false;
    // Its own row goes first, so that the parent is laid out after this row has taken its new
    // width.
    if (auto* own = Object().GetComponent<platform::LayoutGroup>()) own->LayoutNow();
    if (platform::SceneObject* parent = Object().Parent()) {
        if (auto* row = parent->GetComponent<platform::LayoutGroup>()) row->LayoutNow();
    }
}

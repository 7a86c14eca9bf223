/*
 * Fires one of two animator triggers on enable, depending on whether the wallet covers the daily
 * try; without an animator or a live wallet it leaves the button as it was.
 */
#include "game/race/economy/CoinButtonQuickFix.h"

#include "game/race/economy/CoinsController.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(CoinButtonQuickFix);

void CoinButtonQuickFix::Reflect(platform::TypeBuilder<CoinButtonQuickFix>& type) {
    type.Field("_animator", &CoinButtonQuickFix::_animator);
}

void CoinButtonQuickFix::OnEnable() {
    if (!_animator) _animator = Object().GetComponent<platform::Animator>();
    CoinsController* wallet = CoinsController::Instance();
    if (!_animator || !wallet) return;
    _animator->SetTrigger(wallet->IsEnoughToBuyDailyTry() ? Normal : Disabled);
}

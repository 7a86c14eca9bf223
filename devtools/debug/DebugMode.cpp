/*
 * On start, each assigned button gets a listener that calls one member function of this component.
 * The actions look up the coin and shop controllers when pressed, and a missing one makes the
 * press do nothing. The win action instead uses the director kept in a field, and it prepares the
 * runners before handing over to that director.
 */
#include "devtools/debug/DebugMode.h"

#include "game/race/director/FinishLineBehaviour.h"
#include "game/race/director/PlayerController.h"
#include "game/race/economy/CoinsController.h"
#include "game/race/runners/PlayerBehaviour.h"
#include "game/screens/shop/ShopController.h"
#include "platform/reflect/Reflect.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneManager.h"

namespace Orvane::DevTools::Debug {

void DebugMode::Reflect(platform::TypeBuilder<DebugMode>& type) {
    type.Field("_btnAddCoins", &DebugMode::_btnAddCoins)
        .Field("_btnResetCoins", &DebugMode::_btnResetCoins)
        .Field("_btnPlayerWin", &DebugMode::_btnPlayerWin)
        .Field("_btnEnemyWin", &DebugMode::_btnEnemyWin)
        .Field("_playerController", &DebugMode::_playerController);
}

void DebugMode::OnStart() {
    // An assigned director is kept; the search is just the fallback. If it finds nothing, the win
    // button stays without effect.
    if (!_playerController) {
        _playerController =
            platform::Ref<PlayerController>(platform::SceneManager::Current().FindObjectOfType<PlayerController>(true));
    }
    platform::Ref<DebugMode> self(this);
    auto wire = [&self](const platform::Ref<platform::Button>& button, void (DebugMode::*action)()) {
        if (platform::Button* target = button.Get()) {
            // The listener copies self because the local is gone once OnStart returns. The Ref is
            // checked at each click, so a button that outlives this component does nothing.
            target->onClick.AddListener([self, action] {
                if (DebugMode* live = self.Get()) (live->*action)();
            });
        }
    };
    wire(_btnAddCoins, &DebugMode::AddCoins);
    wire(_btnResetCoins, &DebugMode::ResetCoins);
    wire(_btnPlayerWin, &DebugMode::PlayerWin);
    wire(_btnEnemyWin, &DebugMode::EnemyWin);
}

void DebugMode::AddCoins() {
    if (CoinsController* coins = CoinsController::Instance()) coins->AddCoins(kAddedCoins);
}

void DebugMode::ResetCoins() {
    if (CoinsController* coins = CoinsController::Instance()) coins->RestCoins();
}

void DebugMode::PlayerWin() {
    PlayerController* director = _playerController.Get();
    if (!director) return;
    // The shipped runners name no finish lane of their own (a template cannot point into the scene); the scene's
    // finish line is where the win puts the player. Set through the runner's registered field, as a file would.
    auto* line = platform::SceneManager::Current().FindObjectOfType<FinishLineBehaviour>();
    const platform::TypeInfo* type = platform::TypeRegistry::Get().Find<PlayerBehaviour>();
    // Either lookup may give null. The lanes are then left as they are, but the win below still
    // runs. A field that was found also means type is not null in the loop.
    const platform::FieldInfo* field = type ? type->FindField("FinishLane") : nullptr;
    if (line && field) {
        for (const auto& runner : director->GetAllPlayers()) {
            PlayerBehaviour* live = runner.Get();
            // The cast yields the runner's address as its registered type, which the field's
            // offset is relative to; a runner that is gone gives null and is skipped.
            auto* lane = live ? field->AddressAs<platform::Ref<platform::SceneObject>>(type->Cast(*live)) : nullptr;
            // Fills just an unset lane, so one already assigned is kept and a second press changes
            // nothing here.
            if (lane && !*lane) *lane = platform::Ref<platform::SceneObject>(line->Object());
        }
    }
    // Comes after the loop, since the win relies on the lanes filled there.
    director->DebugPlayerWin();
}

void DebugMode::EnemyWin() {
    auto* shop = Orvane::Vorp::Shop::ShopController::Current();
    if (!shop) return;
    const auto items = shop->GetAllItems();
    for (const auto& item : items) {
        // The test keeps Unlock from being called again on items the player already has.
        if (item && !item->IsUnlocked()) item->Unlock(false);
    }
}

}  // namespace Orvane::DevTools::Debug

SKYDASH_REGISTER_COMPONENT(Orvane::DevTools::Debug::DebugMode);

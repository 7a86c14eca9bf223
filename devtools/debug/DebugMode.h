#pragma once
// Four debug buttons for testing builds: 2000 coins, an empty wallet, the player's runner winning the race in
// progress, and every skin-shop item unlocked. Built only into the developer program.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

class PlayerController;

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::DevTools::Debug {

class DebugMode : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<DebugMode>& type);

    static constexpr int kAddedCoins = 2000;

    void AddCoins();
    void ResetCoins();
    void PlayerWin();
    // Every skin-shop item not yet unlocked, unlocked without the notification.
    void EnemyWin();

protected:
    void OnStart() override;

private:
    platform::Ref<platform::Button> _btnAddCoins;
    platform::Ref<platform::Button> _btnResetCoins;
    platform::Ref<platform::Button> _btnPlayerWin;
    platform::Ref<platform::Button> _btnEnemyWin;
    // The race's director; the scene's own when the file leaves it unset.
    platform::Ref<PlayerController> _playerController;
};

}  // namespace Orvane::DevTools::Debug

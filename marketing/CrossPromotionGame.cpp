/*
 * Keeps the registered game as a component reference and casts it to the interface on request.
 */
#include "marketing/CrossPromotionGame.h"

#include <stdexcept>

CrossPromotionGame* CrossPromotionGame::Current() {
    platform::Component* component = _current.Get();
    // A game about to be destroyed already counts as none.
    if (!component || component->IsDestroyPending()) return nullptr;
    return dynamic_cast<CrossPromotionGame*>(component);
}

void CrossPromotionGame::Register(platform::Component& game) {
    if (!dynamic_cast<CrossPromotionGame*>(&game)) {
        throw std::logic_error("CrossPromotionGame::Register: not a CrossPromotionGame");
    }
    _current = &game;
}

/*
 * Holds the one registered game, and sends toasts to the channel layer while there is none.
 */
#include "channel/features/FeatureGame.h"

#include <stdexcept>

#include "channel/bridge/ui/RewardedAds.h"

FeatureGame* FeatureGame::Current() {
    platform::Component* component = _current.Get();
    // A game already marked for destruction counts as gone, so callers never start work on it.
    if (!component || component->IsDestroyPending()) return nullptr;
    return dynamic_cast<FeatureGame*>(component);
}

void FeatureGame::Register(platform::Component& game) {
    // Checked here so that a wrong component fails at registration instead of looking like a
    // missing game in Current.
    if (!dynamic_cast<FeatureGame*>(&game)) throw std::logic_error("FeatureGame::Register: not a FeatureGame");
    _current = &game;
}

void FeatureGame::Toast(const std::string& text) {
    if (FeatureGame* game = Current()) {
        game->ShowTips(text);
    } else {
        Orvane::Tools::UI::RewardedAds::ShowToast(text);
    }
}

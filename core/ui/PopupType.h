#pragma once
// The marker of an object that counts as a popup. While any marker of the screens' list reports that it is
// showing, the menu's mini-video advert stays closed: a marker that shows (or is enabled) closes the advert, one
// that hides (or is disabled) asks for it again. The game owns the advert, so it says what a change does (the
// visibility hook); the channel features' windows carry markers too, and they sit below the game.

#include <functional>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class PopupType : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<PopupType>& type);

    bool IsShowing = false;

    // The markers of the run, in the order they were listed (the UI controller's list of popups); a destroyed
    // marker reads empty.
    static std::vector<platform::Ref<PopupType>>& RunMarkers();

    // For markers whose objects stay active: shows or hides as enabling or disabling does.
    void SetVisible(bool visible);

    // What a marker's change does beyond IsShowing (the game closes or asks for its advert); none does nothing.
    static void SetVisibilityHook(std::function<void(bool visible)> hook);

protected:
    void OnEnable() override { SetVisible(true); }
    void OnDisable() override { SetVisible(false); }
};

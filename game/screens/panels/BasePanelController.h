#pragma once
// Base of the game's panels (the skill popups, the code-entry window, the egg popup...): one instance per panel
// class, reached through Instance(), and visibility through the panel's canvas group (transparency and input), not
// by activating its object. A panel that counts as a popup carries a PopupType marker, listed with the screens, so
// that the menu's mini-video advert stays closed while it shows.
//
// Instance() reads empty once the panel is destroyed (a later scene unloads it), so callers test for it.

#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"

class PopupType;

namespace platform {
template <class T>
class TypeBuilder;
}

class BasePanelControllerBase : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<BasePanelControllerBase>& type);

    // Cleared in scene data for a panel that is not a popup: it gets no marker.
    bool IsPopupType = true;

    bool IsVisible() const { return _isVisible; }
    PopupType* GetPopupType() const { return popupType.Get(); }

    virtual void Init();
    // Work that needs the whole scene set up; the base waits for the end of the creation frame.
    virtual platform::Routine DelayInit();
    virtual void Show() { SetVisible(true); }
    virtual void Hide() { SetVisible(false); }
    virtual void SetVisible(bool state);
    // Hides without asking for the mini-video advert, for a panel that hands over at once to another screen.
    void HideWitoutMiniVideo();

protected:
    // Steps 2 to 4 of the panel's start-up, after the subclass has set its instance.
    void StartUp();
    void ApplyVisibility(bool state);

    bool _isVisible = false;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<PopupType> popupType;
};

template <class T>
class BasePanelController : public BasePanelControllerBase {
public:
    // The panel of this class, or null until one is created and once it is destroyed.
    static T* Instance() { return _instance.Get(); }

protected:
    void OnCreate() override {
        _instance = platform::Ref<T>(static_cast<T*>(this));
        StartUp();
    }

private:
    inline static platform::Ref<T> _instance;
};

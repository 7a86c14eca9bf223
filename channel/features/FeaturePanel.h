#pragma once
// Base of the channel edition's panels: one static instance per panel class, set when the panel is created (and
// absent until then, so callers test for it), and visibility through the panel's transparency group: a hidden
// panel is transparent and takes no input. The group is added when the panel's object has none.
//
// A panel that counts as a popup (IsPopupType) is listed with the game's popups as it is created, so that the
// menu's mini-video advert stays closed while it shows: the game's screens, a folder above this one, register the
// popup hook at start-up, which gives the panel its popup marker and answers how to tell the marker of each change
// of visibility. Without a hook (a run without the screens) the panel keeps to itself.

#include <functional>
#include <string_view>

#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"

class FeaturePanelBase : public platform::Behaviour {
public:
    // Tells the panel's popup marker that the panel shows (true) or hides.
    using PopupVisibility = std::function<void(bool visible)>;
    using PopupHook = PopupVisibility (*)(FeaturePanelBase& panel);
    // Null takes the hook away.
    static void SetPopupHook(PopupHook hook);
    static PopupHook GetPopupHook();

    bool IsVisible() const { return _isVisible; }
    // Whether the panel is listed with the game's popups.
    bool IsListedAsPopup() const { return static_cast<bool>(_popupVisibility); }
    virtual void Show() { SetVisible(true); }
    virtual void Hide() { SetVisible(false); }
    virtual void SetVisible(bool visible);

protected:
    // Whether the panel counts as a popup; most panels do not.
    virtual bool IsPopupType() const { return false; }
    // Runs once when the panel is created, after its instance is set.
    virtual void Init() {}
    // Started once right after Init, for work that waits on other objects (the shop, the game).
    virtual platform::Routine DelayInit() { co_return; }
    platform::CanvasGroup& Group();
    // The component of that type on the descendant at the path ("Tips/Text"), found also while inactive.
    template <class C>
    C* Part(std::string_view path) const {
        platform::SceneObject* part = Object().FindChild(path, true);
        return part ? part->GetComponent<C>() : nullptr;
    }
    // Lists a popup panel through the hook, before it first hides.
    void ListAsPopup();

    bool _isVisible = false;

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    PopupVisibility _popupVisibility;
};

template <class T>
class FeaturePanel : public FeaturePanelBase {
public:
    // The panel of this class, or null until it is created (and once it is destroyed).
    static T* Instance() { return _instance.Get(); }

protected:
    void OnCreate() override {
        _instance = static_cast<T*>(this);
        ListAsPopup();
        SetVisible(false);
        Init();
        StartRoutine(DelayInit());
    }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance = {};
    }

private:
    inline static platform::Ref<T> _instance;
};

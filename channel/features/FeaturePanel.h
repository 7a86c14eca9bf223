#pragma once
// Base of the channel edition's panels: one static instance per panel class, set when the panel is created (and
// absent until then, so callers test for it), and visibility through the panel's transparency group: a hidden
// panel is transparent and takes no input. The group is added when the panel's object has none.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"

class FeaturePanelBase : public platform::Behaviour {
public:
    bool IsVisible() const { return _isVisible; }
    virtual void Show() { SetVisible(true); }
    virtual void Hide() { SetVisible(false); }
    virtual void SetVisible(bool visible);

protected:
    // Runs once when the panel is created, after its instance is set.
    virtual void Init() {}
    platform::CanvasGroup& Group();

    bool _isVisible = false;

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
};

template <class T>
class FeaturePanel : public FeaturePanelBase {
public:
    // The panel of this class, or null until it is created (and once it is destroyed).
    static T* Instance() { return _instance.Get(); }

protected:
    void OnCreate() override {
        _instance = static_cast<T*>(this);
        SetVisible(false);
        Init();
    }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance = {};
    }

private:
    inline static platform::Ref<T> _instance;
};

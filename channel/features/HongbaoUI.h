#pragma once
// The base of the red-envelope windows: a window is open while its object is active, and keeps the continuation
// to run when it closes. Each window carries a popup marker, so the game treats an open window as an open popup.

#include <functional>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class PopupType;

namespace HongbaoStarter {

class HongbaoUI : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<HongbaoUI>& type);

    // Stores the continuation (replacing one stored) and opens the window; `t` is the window's kind.
    virtual void Show(std::function<void()> handlerBack, int t);
    // Closes the window; runs the stored continuation only when asked to, and forgets it either way.
    virtual void Hide(bool invokeHandlerBack);

    bool IsOpen() const;
    PopupType* GetPopupType() const { return popupType.Get(); }

protected:
    void OnCreate() override;

    std::function<void()> handlerBack;
    platform::Ref<PopupType> popupType;
};

}  // namespace HongbaoStarter

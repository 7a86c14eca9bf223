#pragma once
// The game's one-line toasts: every refusal and failure message reaches the player through Show. A toast stays
// ExistTime seconds of unscaled time (so also while the game is paused); a new one replaces the one on screen.
// It lives on the toast canvas of the game scene: a canvas group and a canvas on its object, the text on its child
// named "Text", and the camera that draws the toast layer.

#include <string>

#include "platform/render/Camera.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class TipsManager : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<TipsManager>& type);

    // The last one created, or null (none yet, or destroyed).
    static TipsManager* Instance() { return _instance.Get(); }

    // Shows the text at once, on top (sorting order 3), and starts its time afresh.
    void Show(const std::string& text);

    // Seconds a toast stays.
    float ExistTime = 2.5f;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    inline static platform::Ref<TipsManager> _instance;

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Canvas> _canvas;
    platform::Ref<platform::Text> _txtInfo;
    platform::Ref<platform::Camera> _uiCamera;  ///< draws the toast layer; enabled only while a toast shows
    // Seconds the current toast has been shown.
    float _curCountDownTime = 0;
};

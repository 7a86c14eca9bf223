#pragma once
// The exit dialog of a scene: the phone's back key opens the channel's own exit dialog when the channel has one,
// and otherwise this one, which pauses a running race, shows the exit advert and sits above every other screen.
// "Yes" quits the app through the channel; "no" hides the dialog and gives back the time scale it found, with the
// game still paused when the end screen or one of the two popups that pause it shows. Holding the key re-opens the
// dialog at most every 0.5 s.
//
// The dialog's object carries its canvas and canvas group; its buttons reach ClickYes and ClickNo by name (a
// ButtonEventRelay naming the dialog's object).

#include "core/extensions/EventMethodTarget.h"
#include "platform/render/Camera.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

class PopupType;

namespace platform {
template <class T>
class TypeBuilder;
class SceneObject;
}  // namespace platform

class ExitGameController : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static constexpr const char* kExitAdvert = "exit_game";
    static constexpr const char* kNativeAdvert = "load_msg";
    // Above every other canvas of the game.
    static constexpr int kSortingOrder = 31000;

    static void Reflect(platform::TypeBuilder<ExitGameController>& type);

    ExitGameController();

    void ShowEngineExit();
    void ClickYes();
    void ClickNo();

    bool IsActive = false;
    float ClickIntervalTime = 0.5f;
    // Whether the back key may open a dialog.
    bool CanShow = true;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    bool PausingScreenShown() const;

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    bool _checkInput = false;
    float _curCountDownTime = 0;
    platform::Ref<platform::Canvas> _Canvas;
    float _originalTimeScale = 1;
    platform::Ref<platform::SceneObject> _endGame;
    platform::Ref<platform::SceneObject> _popupDailyRace;
    platform::Ref<platform::SceneObject> _popupFreeSkin;
    platform::Ref<platform::Camera> _uiCamera;
    platform::Ref<PopupType> popupType;
};

#pragma once
// A floating message above everything (the template "HongbaoStarterFloatTipCanvas"): shown at once, held for a
// while of real time, then it rises and fades over half a second and its object goes.

#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Canvas;
class CanvasGroup;
class Text;
}  // namespace platform

namespace HongbaoStarter {

class HongbaoFloatTips : public platform::Behaviour {
public:
    static constexpr const char* kTemplate = "HongbaoStarterFloatTipCanvas";
    static constexpr int kMaskOrder = 32766;
    static constexpr int kMessageOrder = 32767;
    static constexpr double kFadeSeconds = 0.5;
    static constexpr float kRiseSpeed = 200;

    static void Reflect(platform::TypeBuilder<HongbaoFloatTips>& type);

    // A new message object showing `msg`, hidden after `delayHideSeconds` and the fade.
    static HongbaoFloatTips& Show(const std::string& msg, double delayHideSeconds);

    const std::string& Message() const;

protected:
    void OnCreate() override;

private:
    platform::Routine Run(double delayHideSeconds);

    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::Canvas> mask;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::CanvasGroup> canvasGroupMask;
    platform::Ref<platform::Text> txtMsg;
};

}  // namespace HongbaoStarter

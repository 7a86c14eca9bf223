#pragma once
// The loading scene's component: it reports the loading screen to the channel's statistics, starts the trusted
// clock (nothing new once it has a stamp) and loads the next scene of the build list in the background. The bar
// moves smoothly toward the load's progress, and once the load is ready (0.9) toward past the end, so that it fills
// in a short while; the scene switches once the bar is full. The text shows the bar's percentage.

#include <memory>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class LoadingScene : public platform::Behaviour {
public:
    static constexpr const char* kShowEvent = "app_loading_show";
    // The load's progress from which the bar heads for kOvershoot: a load holds at 0.9 until it may activate.
    static constexpr float kReadyProgress = 0.9f;
    static constexpr float kOvershoot = 1.2f;

    static void Reflect(platform::TypeBuilder<LoadingScene>& type);

    // The text for a percentage: "正在加载中（{0}%）".
    static std::string LoadingText(int percent);

    float CurrentProgress() const { return _curProgressValue; }
    // The loading text as shown; "" without a text.
    std::string ShownText() const;
    const std::shared_ptr<platform::SceneLoadOperation>& Operation() const { return async; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    platform::Routine Load();

    platform::Ref<platform::Slider> _sliderLoading;
    platform::Ref<platform::Text> _txtLoading;
    float _curProgressValue = 0;
    std::shared_ptr<platform::SceneLoadOperation> async;
};

#pragma once
// The red-envelope test scene's driver: it runs the start-up check when the scene starts, logs the windows' show and
// hide events, and gives the scene's buttons the check, the withdrawal window, the floating messages and a reset of
// the store (for staff only).

#include "core/extensions/EventMethodTarget.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Signal.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace HongbaoStarter {

class Test : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static void Reflect(platform::TypeBuilder<Test>& type);

    // The scene's buttons call the operations below by name.
    Test();

    void OnClickButtonReset();
    void OnClickButtonCheck();
    void OnClickButtonTixian();
    void OnClickButtonTip();

    // The message OnClickButtonTip shows next.
    static int& index();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    platform::Signal<>::ListenerId _shown = 0;
    platform::Signal<>::ListenerId _hidden = 0;
};

}  // namespace HongbaoStarter

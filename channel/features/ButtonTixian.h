#pragma once
// The menu's button to the withdrawal window: shown only while the red-envelope feature is on (zero scale
// otherwise, so it can be neither seen nor hit).

#include <glm/glm.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/ui/Signal.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace HongbaoStarter {

class ButtonTixian : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ButtonTixian>& type);

    // Raised when the click opens the withdrawal window, and when that window's continuation runs.
    static platform::Signal<>& onShowTixianWin();
    static platform::Signal<>& onBackFromTixianWin();

    void OnClick();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    glm::vec3 initScale{1};
};

}  // namespace HongbaoStarter

#pragma once
// The OPPO more-games button: shown only where the channel layer offers a more-games page, which a tap opens.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class OPPOCenter : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<OPPOCenter>& type);

    void Click();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    platform::Ref<platform::Button> _btnSkip;
};

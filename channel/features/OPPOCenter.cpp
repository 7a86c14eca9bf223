/*
 * Hides its own object at start when the pay manager offers no more-games button, and otherwise
 * forwards taps on that object's button to the manager.
 */
#include "channel/features/OPPOCenter.h"

#include "channel/bridge/pay/PayManager.h"
#include "platform/reflect/Reflect.h"

void OPPOCenter::Reflect(platform::TypeBuilder<OPPOCenter>& /*type*/) {}

void OPPOCenter::OnCreate() {
    _btnSkip = GetComponent<platform::Button>();
    const platform::Ref<OPPOCenter> self(this);
    if (platform::Button* button = _btnSkip.Get()) {
        // The tap re-checks the Ref because the listener can outlive this component.
        button->onClick.AddListener([self] {
            if (self) self->Click();
        });
    }
}

void OPPOCenter::OnStart() {
    Object().SetActive(Zq::PayManager::Instance().IsMoreGameBtn());
}

void OPPOCenter::Click() {
    Zq::PayManager::Instance().OpenMoreGame();
}

SKYDASH_REGISTER_COMPONENT(OPPOCenter);

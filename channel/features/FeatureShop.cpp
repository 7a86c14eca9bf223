/*
 * Holds the registered shop as a component reference and cross-casts it to FeatureShop on each
 * request, treating one awaiting destruction as absent.
 */
#include "channel/features/FeatureShop.h"

#include <stdexcept>

FeatureShop* FeatureShop::Current() {
    platform::Component* component = _current.Get();
    if (!component || component->IsDestroyPending()) return nullptr;
    return dynamic_cast<FeatureShop*>(component);
}

void FeatureShop::Register(platform::Component& shop) {
    if (!dynamic_cast<FeatureShop*>(&shop)) throw std::logic_error("FeatureShop::Register: not a FeatureShop");
    _current = &shop;
}

/*
 * Registers the component, with CrossPromotionMediasView as its reflected base and no fields
 * added.
 */
#include "marketing/CrossPromotionInter.h"

#include "platform/reflect/Reflect.h"

void CrossPromotionInter::Reflect(platform::TypeBuilder<CrossPromotionInter>& type) {
    type.Base<CrossPromotionMediasView>();
}

SKYDASH_REGISTER_COMPONENT(CrossPromotionInter);

#include "marketing/CrossPromotionSquare.h"

#include "platform/reflect/Reflect.h"

void CrossPromotionSquare::Reflect(platform::TypeBuilder<CrossPromotionSquare>& type) {
    type.Field("AllGO", &CrossPromotionSquare::AllGO);
}

void CrossPromotionSquare::OnCreate() {
    _instance = this;
}

void CrossPromotionSquare::OnDestroy() {
    if (_instance.Get() == this) _instance = {};
}

SKYDASH_REGISTER_COMPONENT(CrossPromotionSquare);

#pragma once
// The media view of the interstitial scene: a plain view of its format.

#include "marketing/CrossPromotionMediasView.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class CrossPromotionInter : public CrossPromotionMediasView {
public:
    static void Reflect(platform::TypeBuilder<CrossPromotionInter>& type);
};

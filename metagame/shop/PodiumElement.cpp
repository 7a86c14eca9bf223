/*
 * Describes the podium line to reflection and registers it as a component, with RankLine as base
 * so its fields are included.
 */
#include "metagame/shop/PodiumElement.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Services::MetaGame::Ranking {

void PodiumElement::Reflect(platform::TypeBuilder<PodiumElement>& type) {
    type.Base<RankLine>().Field("Complement", &PodiumElement::Complement);
}

}  // namespace Orvane::Services::MetaGame::Ranking

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::Ranking::PodiumElement);

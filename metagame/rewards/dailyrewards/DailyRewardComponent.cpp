/*
 * Holds the day and place given to a calendar cell and exposes the place to reflection.
 */
#include "metagame/rewards/dailyrewards/DailyRewardComponent.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Services::MetaGame::DailyRewards::Engine {

void DailyRewardComponent::Reflect(platform::TypeBuilder<DailyRewardComponent>& type) {
    type.Property("Index", &DailyRewardComponent::Index);
}

// Until this runs Index() is 0, which no cell of the series has, since places count from 1.
void DailyRewardComponent::Init(const Model::DailyRewardProductPtr& day, int index) {
    _dailyRewardProduct = day;
    _index = index;
}

}  // namespace Orvane::Services::MetaGame::DailyRewards::Engine

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::DailyRewards::Engine::DailyRewardComponent);

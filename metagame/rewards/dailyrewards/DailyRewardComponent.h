#pragma once
// The base of a calendar cell: the day it shows and its place in the series, counted from 1.

#include "metagame/rewards/dailyrewards/DailyRewardProduct.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::MetaGame::DailyRewards::Engine {

class DailyRewardComponent : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<DailyRewardComponent>& type);

    virtual void Init(const Model::DailyRewardProductPtr& day, int index);

    const Model::DailyRewardProductPtr& DailyRewardProduct() const { return _dailyRewardProduct; }
    int Index() const { return _index; }

private:
    Model::DailyRewardProductPtr _dailyRewardProduct;
    int _index = 0;
};

}  // namespace Orvane::Services::MetaGame::DailyRewards::Engine

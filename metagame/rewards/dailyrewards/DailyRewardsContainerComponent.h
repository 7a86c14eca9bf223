#pragma once
// The base of a calendar: one cell per day of the series, made from a blueprint under a container, in series
// order, once the days have arrived (loading them runs the day's check-in).

#include "metagame/rewards/dailyrewards/DailyRewardController.h"
#include "platform/async/Promise.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::MetaGame::DailyRewards::Engine {

class DailyRewardsContainerComponent : public platform::Behaviour {
public:
    static constexpr const char* kNoBlueprint = "Daily Rewards Blueprint was not defined";
    static constexpr const char* kNoCellComponent =
        "The Daily Reward Blueprint does not have a DailyRewardComponent script attached";

    static void Reflect(platform::TypeBuilder<DailyRewardsContainerComponent>& type);

    // Throws kNoBlueprint without a blueprint; otherwise empties the container and makes the cells once the days
    // arrive. Resolves when the cells exist; a failed load leaves the container empty and rejects.
    platform::Promise<void> Init();
    platform::Promise<DailyRewardController::DayList> GetDailyRewards();
    // Makes one cell (its index counts from 1); a blueprint without a cell component throws kNoCellComponent.
    virtual void InitProduct(const Model::DailyRewardProductPtr& day, int index);
    // Loads the days again and makes the cells anew.
    virtual platform::Promise<void> RefreshDailyRewardProductsList();

    platform::Ref<platform::SceneObject> DailyRewardsContainer;
    platform::TemplateRef DailyRewardBlueprint;

private:
    void DestroyCells();
    void MakeCells(const DailyRewardController::DayList& days);
};

}  // namespace Orvane::Services::MetaGame::DailyRewards::Engine

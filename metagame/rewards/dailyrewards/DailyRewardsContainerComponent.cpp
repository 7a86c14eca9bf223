/*
 * Fills a container with one cell per day of the series. Init and RefreshDailyRewardProductsList
 * both load the days through the controller and build the cells in a continuation that holds a Ref
 * to the component and tests it before use. Init empties the container before loading, the refresh
 * only once the days have arrived, so the old cells stay in place during a refresh and survive a
 * failed load.
 */
#include "metagame/rewards/dailyrewards/DailyRewardsContainerComponent.h"

#include <stdexcept>
#include <string>

#include "metagame/rewards/dailyrewards/DailyRewardComponent.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::MetaGame::DailyRewards::Engine {

void DailyRewardsContainerComponent::Reflect(platform::TypeBuilder<DailyRewardsContainerComponent>& type) {
    type.Field("DailyRewardsContainer", &DailyRewardsContainerComponent::DailyRewardsContainer)
        .Field("DailyRewardBlueprint", &DailyRewardsContainerComponent::DailyRewardBlueprint);
}

platform::Promise<DailyRewardController::DayList> DailyRewardsContainerComponent::GetDailyRewards() {
    return DailyRewardController::Get(false);
}

void DailyRewardsContainerComponent::DestroyCells() {
    if (!DailyRewardsContainer) return;
    for (size_t i = 0; i < DailyRewardsContainer->ChildCount(); ++i) DailyRewardsContainer->Child(i).Destroy();
}

void DailyRewardsContainerComponent::MakeCells(const DailyRewardController::DayList& days) {
    // Cells are numbered from 1 while the list counts from 0, so days[0] becomes "Day1".
    for (size_t i = 0; i < days.size(); ++i) InitProduct(days[i], static_cast<int>(i) + 1);
}

platform::Promise<void> DailyRewardsContainerComponent::Init() {
    // Thrown straight to the caller, not delivered through the promise, and before the existing
    // cells are destroyed.
    if (DailyRewardBlueprint.IsEmpty()) throw std::runtime_error(kNoBlueprint);
    DestroyCells();
    platform::Ref<DailyRewardsContainerComponent> self(this);
    return GetDailyRewards().Then([self](const DailyRewardController::DayList& days) {
        // The calendar may have gone while the days were read from the data file.
        if (self) self->MakeCells(days);
    });
}

void DailyRewardsContainerComponent::InitProduct(const Model::DailyRewardProductPtr& day, int index) {
    platform::SceneObject& cell = DailyRewardBlueprint.Instantiate(DailyRewardsContainer.Get());
    // Each cell is found by its day, as the calendar shows it.
    cell.SetName("Day" + std::to_string(index));
    auto* component = cell.GetComponent<DailyRewardComponent>();
    if (!component) throw std::runtime_error(kNoCellComponent);
    component->Init(day, index);
}

platform::Promise<void> DailyRewardsContainerComponent::RefreshDailyRewardProductsList() {
    platform::Ref<DailyRewardsContainerComponent> self(this);
    return DailyRewardController::Get(true).Then([self](const DailyRewardController::DayList& days) {
        // With the component gone there is nothing to rebuild; returning here still lets the
        // promise resolve.
        if (!self) return;
        self->DestroyCells();
        self->MakeCells(days);
    });
}

}  // namespace Orvane::Services::MetaGame::DailyRewards::Engine

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::DailyRewards::Engine::DailyRewardsContainerComponent);

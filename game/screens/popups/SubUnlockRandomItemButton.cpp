/*
 * Supplies the random-unlock button with the game's own shop items and wraps the base's unlock
 * animation. Candidates gathers cells from the shop's active category. UnlockRandomAnimation
 * blocks input, shows that category and then awaits the base routine with the cells it was given.
 */
#include "game/screens/popups/SubUnlockRandomItemButton.h"

#include "game/screens/shop/SubShopController.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PageScrollView.h"

SKYDASH_REGISTER_COMPONENT(SubUnlockRandomItemButton);

using Orvane::Vorp::Shop::TownType;

void SubUnlockRandomItemButton::Reflect(platform::TypeBuilder<SubUnlockRandomItemButton>& type) {
    type.Base<UnlockRandomItemButton>();
}

// Passing false takes the whole active category, not just the page on view.
SubUnlockRandomItemButton::Cells SubUnlockRandomItemButton::GetUnlockableItems(TownType town) {
    return Candidates(town, false);
}

SubUnlockRandomItemButton::Cells SubUnlockRandomItemButton::Candidates(TownType town, bool pageOnly) {
    Cells cells;
    SubShopController* shop = SubShopController::Instance();
    if (!shop || !shop->IsInitialized()) return cells;
    const Orvane::Vorp::Shop::ShopCategory* category = shop->GetActiveCategory();
    if (!category) return cells;
    const platform::PageScrollView* view = pageOnly ? shop->GetCurrentScrollView() : nullptr;
    // Page 0 stands in when there is no scroll view. With pageOnly set and the view on page 2,
    // only items whose pageIndex is 2 remain.
    const int page = view ? view->CurrentPage() : 0;
    for (const auto& item : shop->GetAllSubShopItem()) {
        if (!item || item->IsUnlocked() || item->TownType != town || item->categoryName != category->name) continue;
        if (pageOnly && item->pageIndex != page) continue;
        cells.push_back(CellOf(item));
    }
    return cells;
}

platform::Routine SubUnlockRandomItemButton::UnlockRandomAnimation(Cells cells, std::function<void()> finish) {
    // Off for the wheel's run and on again on every way out, also when the routine is stopped early.
    struct InputBlock {
        platform::Ref<platform::EventSystem> events;
        ~InputBlock() {
            // Resolved again here because the event system may be gone by the time the routine
            // ends.
            if (platform::EventSystem* held = events.Get()) held->SetEnabled(true);
        }
    };
    InputBlock block;
    if (platform::EventSystem* events = platform::EventSystem::Current()) {
        block.events = platform::Ref<platform::EventSystem>(events);
        events->SetEnabled(false);
    } else {
        // A missing event system or shop is logged but does not stop the routine: the base
        // animation still runs, and finish is still handed on to it.
        platform::Log::Error("es at SubUnlockRandomItemButton.UnlockRandomAnimation");
    }
    SubShopController* shop = SubShopController::Instance();
    if (!shop) {
        platform::Log::Error("SubShopController.Instance at SubUnlockRandomItemButton.UnlockRandomAnimation");
    } else if (Orvane::Vorp::Shop::ShopCategory* category = shop->GetActiveCategory()) {
        shop->ShowCategory(category->name);
    } else {
        platform::Log::Error(
            "SubShopController.Instance.GetActiveCategory at SubUnlockRandomItemButton.UnlockRandomAnimation");
    }
    // Awaited here so that the block above lives until the base routine has ended; handing that
    // routine back without waiting would switch input on again at once.
    co_await UnlockRandomItemButton::UnlockRandomAnimation(std::move(cells), std::move(finish));
}

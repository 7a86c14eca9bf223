/*
 * Runs the random-unlock wheel from the press to the prize. The click listener calls the virtual
 * Onclick, which hands a list of candidates to StartWheel; that marks the wheel as running and
 * starts UnlockRandomAnimation. The routine moves the highlight with GetNextRandom and gives the
 * prize through Award. Its local Prize object does the closing work when the routine's frame goes
 * away, whether it finished or was stopped. _wheelRunning is the state shared by all of these, and
 * subclasses read it to turn presses away.
 */
#include "game/screens/popups/UnlockRandomItemButton.h"

#include "core/collections/ListExtension.h"
#include "game/screens/shop/ShopController.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PageScrollView.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::UnlockRandomItemButton);

namespace Orvane::Vorp::Shop {

namespace {

// A pause of zero or less still gives up one frame; without that, the wheel's last steps would all
// run within a single frame and their highlights would not be seen.
platform::Routine Pause(float seconds) {
    if (seconds > 0) {
        co_await platform::WaitSeconds(seconds);
    } else {
        co_await platform::NextFrame{};
    }
}

// Accepts null because nothing is highlighted before the wheel's first step, and skips a cell
// whose UI is gone.
void Highlight(const UnlockRandomItemButton::Cell* cell, bool on) {
    if (!cell) return;
    if (ShopItemUI* ui = cell->ui.Get()) ui->EnableRandomAnimationIndicator(on);
}

}  // namespace

void UnlockRandomItemButton::Reflect(platform::TypeBuilder<UnlockRandomItemButton>& type) {
    type.Field("_button", &UnlockRandomItemButton::_button)
        .Field("delayChange", &UnlockRandomItemButton::delayChange)
        .Field("startDelay", &UnlockRandomItemButton::startDelay)
        .Field("nbRepeat", &UnlockRandomItemButton::nbRepeat)
        .Field("autoSelectItem", &UnlockRandomItemButton::autoSelectItem);
}

void UnlockRandomItemButton::OnCreate() {
    if (!_button) _button = platform::Ref<platform::Button>(Object().GetComponent<platform::Button>());
    // The listener holds a Ref instead of a bare pointer, so a click that arrives after this
    // component is gone does nothing. Onclick is virtual, so a subclass's press handling runs from
    // here.
    const platform::Ref<UnlockRandomItemButton> self(this);
    if (platform::Button* button = _button.Get()) {
        button->onClick.AddListener([self] {
            if (UnlockRandomItemButton* held = self.Get()) held->Onclick();
        });
    }
}

void UnlockRandomItemButton::OnEnable() {
    ShowStep();
}

void UnlockRandomItemButton::OnDisable() {
    HideStep();
}

void UnlockRandomItemButton::ShowStep() {
    if (!_button) _button = platform::Ref<platform::Button>(Object().GetComponent<platform::Button>());
    UpdateButtonState();
}

// Gives the shop only once it is initialized, so callers need a single null check for both cases.
ShopController* UnlockRandomItemButton::Shop() {
    ShopController* shop = ShopController::Current();
    return shop && shop->IsInitialized() ? shop : nullptr;
}

UnlockRandomItemButton::Cell UnlockRandomItemButton::CellOf(const std::shared_ptr<ShopItem>& item) {
    return Cell{platform::Ref<ShopItemUI>(item->shopItemUi()), item};
}

void UnlockRandomItemButton::SetInteractable(bool interactable) {
    if (platform::Button* button = _button.Get()) button->SetInteractable(interactable);
}

void UnlockRandomItemButton::UpdateButtonState() {
    platform::Log::Info("updtate state");
    SetInteractable(!GetUnlockableItems().empty());
}

UnlockRandomItemButton::Cells UnlockRandomItemButton::GetUnlockableItems() {
    Cells cells;
    ShopController* shop = Shop();
    if (!shop) return cells;
    const platform::PageScrollView* view = shop->GetCurrentScrollView();
    // Without a scroll view the items of page 0 are the candidates.
    const int page = view ? view->CurrentPage() : 0;
    for (const auto& item : shop->GetAllItems()) {
        if (item && !item->IsUnlocked() && item->pageIndex == page) cells.push_back(CellOf(item));
    }
    return cells;
}

const UnlockRandomItemButton::Cell* UnlockRandomItemButton::GetNextRandom(const Cells& cells, const Cell* last) {
    if (cells.empty()) return nullptr;
    if (cells.size() == 1) return &cells.front();
    std::vector<const Cell*> others;
    for (const Cell& cell : cells) {
        // Cells compare by item, so a repeated entry of the last item is left out too. If that
        // leaves nothing, the first cell is returned.
        if (!last || !(cell == *last)) others.push_back(&cell);
    }
    if (others.empty()) return &cells.front();
    Orvane::Tools::Extensions::ListExtension::Shuffle(others);
    return others.front();
}

void UnlockRandomItemButton::Onclick() {
    StartWheel(GetUnlockableItems());
}

bool UnlockRandomItemButton::StartWheel(Cells cells) {
    // A button that cannot run routines would take a payment for a wheel that never turns.
    if (cells.empty() || _wheelRunning || !IsEnabled() || !Object().IsActiveInHierarchy()) return false;
    // The button stays off until the end of the routine calls UpdateButtonState, which decides
    // afresh whether it may be pressed.
    SetInteractable(false);
    // Set before the routine's first step, so that a second press in the same frame finds it.
    _wheelRunning = true;
    StartRoutine(UnlockRandomAnimation(std::move(cells), nullptr));
    return true;
}

// Static, so that a prize can still be given when the button itself is gone. A living cell does
// the unlocking; otherwise the shop unlocks the item directly.
void UnlockRandomItemButton::Award(const Cell& won, bool select) {
    ShopController* shop = ShopController::Current();
    if (ShopItemUI* ui = won.ui.Get()) {
        ui->UnlockItem(false);
        if (select) ui->SelectItem();
    } else if (shop && won.item) {
        shop->UnlockItem(won.item, false);
        if (select) shop->SelectItem(won.item);
    }
}

platform::Routine UnlockRandomItemButton::UnlockRandomAnimation(Cells cells, std::function<void()> finish) {
    // Whatever ends the routine, a paid wheel hands out its prize and runs its finish action; the button may be
    // going away by then.
    struct Prize {
        platform::Ref<UnlockRandomItemButton> self;
        // These references point at the routine's parameters and at a local declared before the
        // Prize, all of which outlive it. Declaring `last` after the Prize would break that.
        const Cells& cells;
        const Cell*& last;
        std::function<void()>& finish;
        bool select;
        bool given = false;
        ~Prize() {
            // An exception leaving a destructor would terminate the app, so it is caught and
            // logged here.
            try {
                if (!given) {
                    Highlight(last, false);
                    const Cell* won = nullptr;
                    // Takes the first cell that is not the last highlighted one: with A, B and C,
                    // a wheel stopped on A gives B, and one stopped on C gives A. A single cell
                    // wins even when highlighted.
                    for (const Cell& cell : cells) {
                        if (!won || (last && *won == *last)) won = &cell;
                    }
                    if (won) Award(*won, select);
                }
                if (UnlockRandomItemButton* button = self.Get()) {
                    // The flag is cleared first because the subclasses' UpdateButtonState reads it
                    // and would otherwise leave the button off.
                    button->_wheelRunning = false;
                    button->UpdateButtonState();
                }
                if (finish) finish();
            } catch (const std::exception& error) {
                platform::Log::Errorf("UnlockRandomItemButton: the wheel's end failed: {}", error.what());
            }
        }
    };
    const Cell* last = nullptr;
    // Set here as well for callers that start this public routine without StartWheel.
    _wheelRunning = true;
    Prize prize{platform::Ref<UnlockRandomItemButton>(this), cells, last, finish, autoSelectItem};
    float t = startDelay;
    // With one candidate there is nothing to jump between: it lights up for startDelay and is then
    // unlocked and selected, whatever autoSelectItem says.
    if (cells.size() == 1) {
        last = &cells.front();
        Highlight(last, true);
        co_await Pause(t);
        Highlight(last, false);
        Award(cells.front(), true);
        prize.given = true;
        co_return;
    }
    co_await Pause(t);
    for (int32_t step = 0; step < nbRepeat; ++step) {
        Highlight(last, false);
        last = GetNextRandom(cells, last);
        Highlight(last, true);
        // With the defaults the pauses run 0.37, 0.34 and so on down to 0.01 at the 13th step; the
        // other four of the 17 steps last one frame each.
        t -= delayChange;
        co_await Pause(t);
    }
    Highlight(last, false);
    // The prize is one more draw that leaves out the last highlighted cell, so with two candidates
    // it is the other one.
    if (const Cell* won = GetNextRandom(cells, last)) Award(*won, autoSelectItem);
    prize.given = true;
}

}  // namespace Orvane::Vorp::Shop

#pragma once
// A button under a shop page that unlocks one of its locked items at random: a press runs a short "wheel" in which
// the highlight jumps between the candidates' cells with shrinking pauses, and then one item is unlocked and
// selected. Subclasses decide the candidates and what a press costs. The button listens to its own UI button.
//
// Once a press has been paid for, the wheel's prize is given on every way out of the wheel: a wheel stopped early
// (its object switched off, the shop closed) unlocks its pick at once.

#include <functional>
#include <memory>
#include <vector>

#include "game/screens/shop/ShopItem.h"
#include "game/screens/shop/ShopItemUI.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace Orvane::Vorp::Shop {

class UnlockRandomItemButton : public platform::Behaviour {
public:
    // A candidate: its cell, which the wheel highlights, and its item, which is unlocked even when the cell went.
    struct Cell {
        platform::Ref<ShopItemUI> ui;
        std::shared_ptr<ShopItem> item;
        bool operator==(const Cell& other) const { return item == other.item; }
    };
    using Cells = std::vector<Cell>;

    static void Reflect(platform::TypeBuilder<UnlockRandomItemButton>& type);

    platform::Ref<platform::Button> _button;
    float delayChange = 0.03f;
    float startDelay = 0.4f;
    int32_t nbRepeat = 17;
    bool autoSelectItem = true;

    virtual void UpdateButtonState();
    virtual void Onclick();
    virtual platform::Routine UnlockRandomAnimation(Cells cells, std::function<void()> finish);
    virtual Cells GetUnlockableItems();
    // None for an empty list; the only cell of a one-cell list; else a random cell other than `last`.
    virtual const Cell* GetNextRandom(const Cells& cells, const Cell* last);

    bool IsWheelRunning() const { return _wheelRunning; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void ShowStep();
    virtual void HideStep() {}
    // Makes the button non-interactable and turns the wheel over the cells; false without cells or while one
    // turns.
    bool StartWheel(Cells cells);
    void SetInteractable(bool interactable);
    static ShopController* Shop();
    static Cell CellOf(const std::shared_ptr<ShopItem>& item);

    bool _wheelRunning = false;

private:
    static void Award(const Cell& won, bool select);
};

}  // namespace Orvane::Vorp::Shop

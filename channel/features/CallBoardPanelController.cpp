/*
 * Opens the notice board when the lucky draw panel reports a waiting draw, and closes it by its
 * button.
 */
#include "channel/features/CallBoardPanelController.h"

#include "channel/features/LuckyDrawPanelController.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

void CallBoardPanelController::Reflect(platform::TypeBuilder<CallBoardPanelController>& /*type*/) {}

void CallBoardPanelController::Init() {
    const platform::Ref<CallBoardPanelController> self(this);
    if (platform::Button* back = Part<platform::Button>("Window/Button")) {
        back->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    }
}

void CallBoardPanelController::Show() {
    LuckyDrawPanelController* luckyDraw = LuckyDrawPanelController::Instance();
    // No lucky draw panel counts as no draw, so the board stays closed.
    if (!luckyDraw || !luckyDraw->HasLotteryTimes()) return;
    if (platform::Canvas* canvas = GetComponent<platform::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    // The notice is used up when the board opens, not when the player closes it.
    luckyDraw->RemoveNotificateLottery();
    FeaturePanelBase::Show();
}

SKYDASH_REGISTER_COMPONENT(CallBoardPanelController);

#pragma once
// The notice board of the prize edition: tells the player that a lucky draw is waiting. It shows, on top of the
// menu, only while a draw is left and its notice has not been shown yet.

#include "channel/features/FeaturePanel.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class CallBoardPanelController : public FeaturePanel<CallBoardPanelController> {
public:
    static constexpr int kSortingOrder = 3;

    static void Reflect(platform::TypeBuilder<CallBoardPanelController>& type);

    // With a draw waiting: the panel's canvas on top, the notice cleared, the panel shown. Otherwise nothing.
    void Show() override;

protected:
    // The notice's button closes it.
    void Init() override;
};

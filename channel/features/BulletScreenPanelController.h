#pragma once
// The bullet screen of the prize edition: lines of winners that scroll across the menu between the menu's opening
// and the next race launch. It shows only in the prize edition (the game's IsVessaVersion). The lines themselves
// come with the bullet-screen feature; this panel keeps its visibility and its scrolling state.

#include <vector>

#include "channel/features/FeaturePanel.h"
#include "platform/routine/RoutineHandle.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class BulletScreenPanelController : public FeaturePanel<BulletScreenPanelController> {
public:
    static void Reflect(platform::TypeBuilder<BulletScreenPanelController>& type);

    // Only in the prize edition: shows the panel and starts its scrolling loop unless it already runs.
    void Show() override;
    // Hides the panel, stops scrolling and hides every line.
    void Hide() override;

    bool IsScrolling() const { return _isScroll; }
    bool IsLoopRunning() const { return static_cast<bool>(_loop); }

protected:
    void SetVisible(bool visible) override;

private:
    platform::Routine ScrollLoop();

    // The line objects.
    std::vector<platform::Ref<platform::SceneObject>> _listTitleItems;
    bool _isScroll = false;
    platform::RoutineHandle _loop;
};

#pragma once
// The bullet screen of the prize edition: lines of winners that scroll across the menu from right to left between
// the menu's opening and the next race launch. It shows only in the prize edition (the game's IsVessaVersion). Each
// child of the panel is one line; a new line comes in after a random pause, at a random speed, while a hidden line
// is free, and goes back to the right once it has left on the left. The winners are invented.

#include <vector>

#include "channel/features/FeaturePanel.h"
#include "channel/features/FeatureRandom.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class BulletScreenPanelController : public FeaturePanel<BulletScreenPanelController> {
public:
    static constexpr const char* randomCard[3] = {"周卡", "月卡", "年卡"};

    static void Reflect(platform::TypeBuilder<BulletScreenPanelController>& type);

    // Only in the prize edition: shows the panel and starts its scrolling loop unless it already runs.
    void Show() override;
    // Hides the panel, stops scrolling and hides every line.
    void Hide() override;
    // Brings in the first hidden line, if any.
    void ShowTitle();

    bool IsScrolling() const { return _isScroll; }
    bool IsLoopRunning() const { return static_cast<bool>(_loop); }
    float RightItemPos() const { return _rightItemPos; }

protected:
    void Init() override;
    void SetVisible(bool visible) override;
    void OnFrame() override;

private:
    platform::Routine ScrollLoop();

    float MinSpeed = 150;
    float MaxSpeed = 300;
    float MinIntervalTime = 1;
    float MaxIntervalTime = 3;
    // The line objects.
    std::vector<platform::Ref<platform::SceneObject>> _listTitleItems;
    std::vector<platform::Ref<platform::Text>> _itemTexts;
    std::vector<float> _itemsMoveSpeed;
    float _rightItemPos = 0;
    bool _isScroll = false;
    platform::RoutineHandle _loop;
    platform::RandomGenerator _random = FeatureRandom::NewStream();
};

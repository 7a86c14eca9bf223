#pragma once
// The lucky draw's prize list: one row per entry of the reward server's log, its number, date and description.
// Rows are made as needed (the container's own children first, then copies of the template "RewardInfoItem") and
// kept; rows beyond a shorter log are hidden, so no entry of an older list stays on screen. The server's texts are
// shown as plain text: markup in them is not drawn.

#include <vector>

#include "channel/features/FeaturePanel.h"
#include "channel/features/ServerManager.h"
#include "platform/ui/Button.h"

namespace platform {
template <class T>
class TypeBuilder;
struct Color;
}  // namespace platform

class WinPrizePanelController : public FeaturePanel<WinPrizePanelController> {
public:
    static constexpr const char* kRowTemplate = "RewardInfoItem";
    static const platform::Color OddNumberTitleColor;
    static const platform::Color EvenNumberTitleColor;

    static void Reflect(platform::TypeBuilder<WinPrizePanelController>& type);

    void Show(const std::vector<uvo::CheckRequestResponseBoundsLog>& log);

    size_t RowCount() const { return _listItemInfos.size(); }
    platform::SceneObject* Row(size_t index) const { return _listItemInfos.at(index).Get(); }

protected:
    void Init() override;

private:
    platform::SceneObject* RowAt(size_t index);

    platform::Ref<platform::Button> _btnBack;
    platform::Ref<platform::SceneObject> _itemContent;
    std::vector<platform::Ref<platform::SceneObject>> _listItemInfos;
};

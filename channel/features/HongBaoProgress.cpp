/*
 * Displays the counted play time and the progress toward the current node. OnStart makes sure a
 * counter object exists and takes the shared node table, which OnFrame needs; OnFrame then polls
 * the counter's static getters, finds the node by index and updates whichever widgets are set.
 */
#include "channel/features/HongBaoProgress.h"

#include <fmt/format.h>

#include "channel/features/HongBaoTimeCtrl.h"
#include "channel/features/TimeData.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void HongBaoProgress::Reflect(platform::TypeBuilder<HongBaoProgress>& type) {
    type.Field("time_text", &HongBaoProgress::time_text)
        .Field("time_text1", &HongBaoProgress::time_text1)
        .Field("progress_img", &HongBaoProgress::progress_img)
        .Field("node", &HongBaoProgress::node)
        .Field("node_text", &HongBaoProgress::node_text)
        .Field("_instans", &HongBaoProgress::_instans);
}

std::string HongBaoProgress::FormatTime(int seconds) {
    const int hours = seconds / 3600;
    // The second remainder drops whole hours: 3725 seconds are 62 minutes, which leaves 2 beside
    // the 1 hour and 5 seconds.
    const int minutes = seconds / 60 % 60;
    const int rest = seconds % 60;
    if (hours != 0) return fmt::format("{}时{}分{}秒", hours, minutes, rest);
    return fmt::format("{}分{}秒", minutes, rest);
}

void HongBaoProgress::OnStart() {
    if (!_instans.Get()) _instans = &HongBaoTimeCtrl::inst();
    _timeData = TimeData::Shared();
}

void HongBaoProgress::OnFrame() {
    // The sum starts at 1, so the first frame already passes the test and fills the display
    // without a second's wait.
    _accumulated += platform::Time::DeltaTime();
    if (_accumulated < 1) return;
    // The excess is dropped, so one long frame causes a single refresh.
    _accumulated = 0;
    _seconds = HongBaoTimeCtrl::__TotleSecondTime();
    _nodeIndex = HongBaoTimeCtrl::__TimeNodes();
    Totle_time = FormatTime(_seconds);
    const auto& nodes = _timeData->_listTimeNodes;
    // With an index outside the table the widgets and the fill keep their last values, though the
    // time string has already been renewed.
    if (_nodeIndex < 0 || _nodeIndex >= static_cast<int>(nodes.size())) return;
    const TimeNodesInfo& current = nodes[static_cast<size_t>(_nodeIndex)];
    // The table's thresholds are at least 1 (checked at load), so the fill is always a number.
    _fill = static_cast<float>(_seconds) / static_cast<float>(current.second_time);
    if (platform::Text* text = time_text.Get()) text->SetText(Totle_time);
    // The fill is not capped here: 90 seconds of 300 give 0.3, and 330 give 1.1.
    if (platform::Image* image = progress_img.Get()) image->SetFillAmount(_fill);
    if (platform::Text* text = time_text1.Get()) text->SetText(current._time_node);
    if (platform::Text* text = node_text.Get()) text->SetText(current._time_node);
    if (platform::SceneObject* marker = node.Get()) marker->SetActive(true);
}

SKYDASH_REGISTER_COMPONENT(HongBaoProgress);

#pragma once
// The menu's view of today's play time: the time counted, the way to the next node as a fill, and the next node's
// label on its marker. It reads the counter once a second of game time.

#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Image;
class Text;
}  // namespace platform

class HongBaoTimeCtrl;
class TimeData;

class HongBaoProgress : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<HongBaoProgress>& type);

    // "1时2分5秒", "1分5秒": hours only when there are any, no leading zeros.
    static std::string FormatTime(int seconds);

    const std::string& TotleTime() const { return Totle_time; }
    float Fill() const { return _fill; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    platform::Ref<platform::Text> time_text;
    platform::Ref<platform::Text> time_text1;
    platform::Ref<platform::Image> progress_img;
    platform::Ref<platform::SceneObject> node;
    platform::Ref<platform::Text> node_text;
    platform::Ref<HongBaoTimeCtrl> _instans;
    std::shared_ptr<TimeData> _timeData;

    double _accumulated = 1;
    int _seconds = 0;
    int _nodeIndex = 0;
    std::string Totle_time = "00:00";
    float _fill = 0;
};

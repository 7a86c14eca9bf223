#pragma once
// The autopilot's hand in the chest room: from the end screen it opens the room once the keys are there, then opens
// one closed chest every half second while keys are left, and leaves by the close (or no-thanks) button. It never
// watches the advert for more keys. What each chest held is reported as it opens.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Ref.h"

namespace Orvane::Vorp::ChestRoom {
class ChestRoomController;
class ChestRoomUI;
}  // namespace Orvane::Vorp::ChestRoom

namespace app {

class ChestRoomPilot {
public:
    using Reporter = std::function<void(const std::string&)>;

    explicit ChestRoomPilot(Reporter report);
    // Stops listening to the room's chests: the reporter does not outlive the session.
    ~ChestRoomPilot();
    ChestRoomPilot(const ChestRoomPilot&) = delete;
    ChestRoomPilot& operator=(const ChestRoomPilot&) = delete;

    // Clicks the end screen's open button when it shows; false when it does not.
    bool OpenFromEndScreen();
    // While the room shows: one step at most every pause; true while the room shows.
    bool Drive(double now);

private:
    Reporter _report;
    platform::Ref<Orvane::Vorp::ChestRoom::ChestRoomUI> _view;
    platform::Ref<Orvane::Vorp::ChestRoom::ChestRoomController> _listened;
    uint64_t _listener = 0;
    bool _shown = false;
    double _lastStep = -1;
};

}  // namespace app

#pragma once
// Our stand-in for the outside game-analytics service's client: a sink like the log file. It takes one
// initialisation, design events (an id and a float value) and business events (a purchase in cents), and writes each
// as one JSON line to "analytics.jsonl" in the run's data folder, so tools and tests read back what the game sent:
//
//   {"kind":"init"}
//   {"kind":"design","id":"start game","value":1}
//   {"kind":"business","currency":"USD","amount":450,"itemType":"IAP","itemId":"coins_1","cartType":"",...}
//
// The runtime names the folder; without one (a bare host) the lines are only kept in memory. Events before the
// initialisation are refused with a warning, as the service's client refuses them. Main thread only; the state
// belongs to one run of the game.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class AnalyticsClient {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    AnalyticsClient() = delete;

    // The data folder the lines go to; an empty path stops writing.
    static void SetFolder(const std::filesystem::path& folder);

    // The first call of a run writes the "init" line; later ones do nothing.
    static void Initialize();
    static bool IsInitialized();
    static void NewDesignEvent(std::string_view eventId, float value);
    static void NewBusinessEvent(std::string_view currency, int64_t amount, std::string_view itemType,
                                 std::string_view itemId, std::string_view cartType, std::string_view receipt,
                                 std::string_view signature);

    // The lines written in this run, in order.
    static const std::vector<std::string>& Lines();
};

// The client's main component and its special-events component, on the persistent "GameAnalytics" object.
class AnalyticsClientComponent : public Component {};
class AnalyticsSpecialEventsComponent : public Component {};

}  // namespace platform

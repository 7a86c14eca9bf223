#pragma once
// The game's reader of its A/B tests: when it starts it asks for "DailyRace" (only for a player who already has a
// group in it), "IAPBanners" and "ChestSensi", turns the group names into flags, then starts the monetization facade.
// A test that fails to answer is logged and the others still go on. No other component reads the flags.

#include <optional>
#include <string>

#include "core/class/EngineSingleton.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class ABTesting;

class MyABTestController : public Orvane::Tools::Class::EngineSingleton<MyABTestController> {
public:
    struct BannerFlags {
        bool withPoint = false;
        bool haveBanner = false;
        bool operator==(const BannerFlags&) const = default;
    };
    struct ChestSensiFlags {
        bool newChestRoom = false;
        bool newSensibility = false;
        bool operator==(const ChestSensiFlags&) const = default;
    };

    static void Reflect(platform::TypeBuilder<MyABTestController>& type);

    bool WithPoint() const { return _withPoint; }
    bool WithNerf() const { return _withNerf; }
    bool HaveBanner() const { return _haveBanner; }
    bool NewChestRoom() const { return _newChestRoom; }
    void SetNewChestRoom(bool value) { _newChestRoom = value; }
    bool NewSensibility() const { return _newSensibility; }
    void SetNewSensibility(bool value) { _newSensibility = value; }

    // "PointBanner", "PointNoBanner", "NoPointBanner"; anything else (none too) is neither.
    static BannerFlags FromIAPBanners(const std::optional<std::string>& group);
    // "ChestASensiA" to "ChestBSensiB"; anything else leaves the flags as they are (none).
    static std::optional<ChestSensiFlags> FromChestSensi(const std::optional<std::string>& group);

protected:
    void OnStart() override;

private:
    void ReadDailyRace(ABTesting& tests);
    void ReadIAPBanners(ABTesting& tests);
    void ReadChestSensi(ABTesting& tests);

    bool _withPoint = false;
    bool _withNerf = false;
    bool _haveBanner = false;
    bool _newChestRoom = false;
    bool _newSensibility = false;
};

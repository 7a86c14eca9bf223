/*
 * Turns A/B test groups into flags, one guarded step per test, and then starts the monetization
 * facade. The steps share the flag members, and their order matters: the DailyRace step edits the
 * weights of the "IAPBanners" test before the next step asks for that test's group. A later step
 * writes over flags an earlier one set, so the getters show the result of the last step that got
 * its answer.
 */
#include "marketing/MyABTestController.h"

#include <exception>
#include <functional>

#include "core/log/ZorbelLog.h"
#include "marketing/ABTesting.h"
#include "marketing/MonetizationManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

SKYDASH_REGISTER_COMPONENT(MyABTestController);

namespace {

std::string Shown(const std::optional<std::string>& group) {
    return group.value_or("(none)");
}

// One test's step: its failure is logged and the steps after it still run.
void Step(const char* test, const std::function<void()>& step) {
    // Catches what derives from std::exception; anything else thrown still leaves OnStart.
    try {
        step();
    } catch (const std::exception& e) {
        platform::Log::Errorf("[ABTesting] {}: {}", test, e.what());
    }
}

}  // namespace

void MyABTestController::Reflect(platform::TypeBuilder<MyABTestController>& /*type*/) {}

// An absent group compares unequal to every name, so it falls through to both flags false, just as
// an unknown name does.
MyABTestController::BannerFlags MyABTestController::FromIAPBanners(const std::optional<std::string>& group) {
    if (group == "PointBanner") return {true, true};
    if (group == "PointNoBanner") return {true, false};
    if (group == "NoPointBanner") return {false, true};
    return {false, false};
}

// The first letter picks the chest room and the last the sensibility: "ChestBSensiA" gives {true,
// false}.
std::optional<MyABTestController::ChestSensiFlags> MyABTestController::FromChestSensi(
    const std::optional<std::string>& group) {
    if (group == "ChestASensiA") return ChestSensiFlags{false, false};
    if (group == "ChestASensiB") return ChestSensiFlags{false, true};
    if (group == "ChestBSensiA") return ChestSensiFlags{true, false};
    if (group == "ChestBSensiB") return ChestSensiFlags{true, true};
    return std::nullopt;
}

void MyABTestController::OnStart() {
    platform::Log::Info("MyABTestController");
    ABTesting* tests = ABTesting::Instance();
    // Without an ABTesting instance the flags keep their defaults, and the facade below is still
    // started.
    if (tests) {
        Step("DailyRace", [&] { ReadDailyRace(*tests); });
        Step("IAPBanners", [&] { ReadIAPBanners(*tests); });
        Step("ChestSensi", [&] { ReadChestSensi(*tests); });
    }
    MonetizationManager::Instance().Init();
}

void MyABTestController::ReadDailyRace(ABTesting& tests) {
    // With no cached group the test is not asked, and _withPoint stays as it was, which then
    // decides the weights below.
    if (!ABTesting::GetABGroupDataCache("DailyRace").empty()) {
        const auto group = tests.GetGroup("DailyRace");
        platform::Log::Info("DailyRace: " + Shown(group));
        if (group == "WithPoint") {
            // _withNerf is left alone here, while the other two branches set both flags.
            _withPoint = true;
        } else if (group == "WithoutPointAndNerf") {
            _withPoint = false;
            _withNerf = false;
        } else {
            // Also taken for an absent or unknown group.
            _withPoint = false;
            _withNerf = true;
        }
    }
    ABTestingConfig* banners = tests.FindTest("IAPBanners");
    if (!banners) {
        ZorbelLog::Log(LogSource::ABTesting, "No AB test with name : IAPBanners");
        return;
    }
    // Steers only a first draw of this run: the weights are not kept.
    if (banners->groups.size() >= 4) {
        // Zeroes one pair of weights: groups 2 and 3 with points, 0 and 1 without. The size check
        // above keeps index 3 in range.
        const size_t first = _withPoint ? 2 : 0;
        banners->groups[first].probability = 0;
        banners->groups[first + 1].probability = 0;
    }
}

void MyABTestController::ReadIAPBanners(ABTesting& tests) {
    const auto group = tests.GetGroup("IAPBanners");
    platform::Log::Info("IAPBanners: " + Shown(group));
    // Reached only once GetGroup has returned, so a test that throws leaves the flags of the
    // DailyRace step in place.
    _withNerf = false;
    const BannerFlags flags = FromIAPBanners(group);
    _withPoint = flags.withPoint;
    _haveBanner = flags.haveBanner;
}

void MyABTestController::ReadChestSensi(ABTesting& tests) {
    const auto group = tests.GetGroup("ChestSensi");
    platform::Log::Info("ChestSensi: " + Shown(group));
    _withNerf = false;
    // An unrecognised group keeps both current values, including ones given through the setters.
    if (const auto flags = FromChestSensi(group)) {
        _newChestRoom = flags->newChestRoom;
        _newSensibility = flags->newSensibility;
    }
}

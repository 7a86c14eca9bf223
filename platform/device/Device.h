#pragma once
// What the game may ask of the phone it runs on: a unique device id, the screen's size and density, the app's version,
// the language and the platform's name. The id is made once and kept in the key-value store; the rest are settings
// (the app and the device profile set them, tests too).

#include <string>
#include <string_view>

#include "platform/store/KeyValueStore.h"

namespace platform {

// How the app was installed, as the device reports it.
enum class InstallMode { Store, Developer, AdHoc, Enterprise, Editor, Unknown };

// How the device reaches the network, as the phone reports it.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
// "NotReachable", "ReachableViaCarrierDataNetwork" or "ReachableViaLocalAreaNetwork".
const char* ReachabilityName(NetworkReachability reachability);

struct DeviceSettings {
    int screenWidth = 1080;  // pixels
    int screenHeight = 1920;
    float dpi = 440;  // some devices report 0
    std::string appVersion = "0.1.0";
    std::string language = "en";
    std::string platformName = "Android";
    // What the device and the app call themselves (uploads that describe where they come from name them).
    std::string deviceName = "skydash-device";
    std::string deviceModel = "headless";
    std::string appIdentifier = "com.skydash.game";
    std::string productName = "skydash";
    // Real-clock seconds the game waits for the channel to report the end of an advert that holds the game's sound;
    // then the sound comes back, so a channel that never reports cannot keep the game silent.
    double advertEndTimeout = 120;
    // A player's run is a store install; tests and tools that stand for staff builds set another mode.
    InstallMode installMode = InstallMode::Store;
    // This machine reports no network to the game; tests set the others.
    NetworkReachability reachability = NetworkReachability::NotReachable;
};

class Device {
public:
    // Where the device id is kept.
    static constexpr std::string_view kDeviceIdKey = "platform.device_id";

    // The store must outlive the device.
    explicit Device(KeyValueStore& store, DeviceSettings settings = {});
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // The device game code reads; set by the app and by test fixtures. Throws std::logic_error when none is set.
    static Device& Current();
    static bool HasCurrent();
    // nullptr clears it. A device clears it itself when it is destroyed while current.
    static void SetCurrent(Device* device);

    // Made on first use (a random UUID, lower-case hex) and kept in the store from then on.
    std::string DeviceId();
    // A fresh random id in the form of a version-4 UUID: "1b4e28ba-2fa1-4d2c-883f-0016d3cca427".
    static std::string NewDeviceId();

    int ScreenWidth() const { return _settings.screenWidth; }
    int ScreenHeight() const { return _settings.screenHeight; }
    // Throws std::invalid_argument unless both are positive.
    void SetScreenSize(int width, int height);
    float Dpi() const { return _settings.dpi; }
    void SetDpi(float dpi) { _settings.dpi = dpi; }

    const std::string& AppVersion() const { return _settings.appVersion; }
    void SetAppVersion(std::string version) { _settings.appVersion = std::move(version); }
    const std::string& Language() const { return _settings.language; }
    void SetLanguage(std::string language) { _settings.language = std::move(language); }
    const std::string& PlatformName() const { return _settings.platformName; }
    void SetPlatformName(std::string name) { _settings.platformName = std::move(name); }

    const std::string& DeviceName() const { return _settings.deviceName; }
    const std::string& DeviceModel() const { return _settings.deviceModel; }
    const std::string& AppIdentifier() const { return _settings.appIdentifier; }
    const std::string& ProductName() const { return _settings.productName; }

    InstallMode GetInstallMode() const { return _settings.installMode; }
    void SetInstallMode(InstallMode mode) { _settings.installMode = mode; }
    NetworkReachability Reachability() const { return _settings.reachability; }
    void SetReachability(NetworkReachability reachability) { _settings.reachability = reachability; }

    double AdvertEndTimeout() const { return _settings.advertEndTimeout; }
    // Throws std::invalid_argument unless it is a positive number of seconds.
    void SetAdvertEndTimeout(double seconds);

    const DeviceSettings& Settings() const { return _settings; }

private:
    KeyValueStore& _store;
    DeviceSettings _settings;
};

}  // namespace platform

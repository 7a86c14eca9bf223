#pragma once
// Everything one run of the game stands on, set up in the right order and torn down in the reverse one: the data
// folder, the log file, the key-value store, the device and its clock, the random generator, the HTTP client, the
// asset bundle download cache and the host, with the store committed at every frame's end and at quit, the HTTP client
// polled once a frame, and the device clock advancing with the host's real clock. The app makes one for `skydash play`;
// tests make one over a temporary data folder.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/content/BundleDownloadCache.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceClock.h"
#include "platform/files/DataFolder.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Host.h"
#include "platform/net/HttpClient.h"
#include "platform/store/KeyValueStore.h"

namespace platform {

struct RuntimeSettings {
    std::filesystem::path dataDir;                    // required
    std::optional<uint64_t> seed;                     // drawn from the device when absent
    std::string timeZone;                             // empty: the system's zone
    std::optional<DeviceClock::Instant> deviceStart;  // empty: the system's now
    DeviceSettings device;
    bool logToFile = true;  // append the log to <data>/skydash.log
    bool realtime = false;
    // The HTTP client requests go through; empty: a real client over libcurl (TLS verified against the system's CAs).
    std::shared_ptr<HttpClient> http;
};

class Runtime {
public:
    static constexpr const char* kStoreFile = "store.db";
    static constexpr const char* kLogFile = "skydash.log";

    // Throws (with the path) when the data folder cannot be written or the store cannot be opened.
    explicit Runtime(RuntimeSettings settings);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const RuntimeSettings& Settings() const { return _settings; }
    uint64_t Seed() const { return _seed; }
    DataFolder& Data() { return _data; }
    KeyValueStore& Store() { return *_store; }
    Device& GetDevice() { return *_device; }
    DeviceClock& Clock() { return *_clock; }
    Host& GetHost() { return *_host; }
    HttpClient& Http() { return *_http; }
    BundleDownloadCache& Bundles() { return *_bundles; }
    InputSystem& Input() { return *_input; }

private:
    RuntimeSettings _settings;
    DataFolder _data;
    uint64_t _seed = 0;
    std::unique_ptr<KeyValueStore> _store;
    std::unique_ptr<Device> _device;
    std::unique_ptr<DeviceClock> _clock;
    std::shared_ptr<HttpClient> _http;
    std::unique_ptr<BundleDownloadCache> _bundles;
    std::unique_ptr<Host> _host;
    std::unique_ptr<InputSystem> _input;
};

}  // namespace platform

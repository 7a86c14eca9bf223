/*
 * Builds the services of one run in dependency order, publishes them as current instances where
 * code reaches them globally, and wires them into the host's hooks. Those hooks hold raw pointers
 * to the store and the HTTP client, so both must outlive the host. Teardown therefore starts with
 * the input and the host, and withdraws each current pointer before its object goes.
 */
#include "platform/runtime/Runtime.h"

#include "platform/analytics/AnalyticsClient.h"
#include "platform/log/Log.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/random/Random.h"

namespace platform {

// _settings is declared before _data, so dataDir is read from the settings already moved in, not
// from the emptied parameter.
Runtime::Runtime(RuntimeSettings settings) : _settings(std::move(settings)), _data(_settings.dataDir) {
    _data.CheckWritable();
    if (_settings.logToFile) Log::OpenFile(_settings.dataDir / kLogFile);
    AnalyticsClient::SetFolder(_settings.dataDir);

    if (_settings.seed) {
        Random::Seed(*_settings.seed);
        _seed = *_settings.seed;
    } else {
        _seed = Random::SeedFromDevice();
    }

    _store = std::make_unique<KeyValueStore>(_settings.dataDir / kStoreFile);
    KeyValueStore::SetCurrent(_store.get());
    _device = std::make_unique<Device>(*_store, _settings.device);
    Device::SetCurrent(_device.get());
    DataFolder::SetCurrent(&_data);

    // A client passed in stays referenced by _settings too, so resetting _http in the destructor
    // does not yet destroy it.
    _http = _settings.http ? _settings.http : std::make_shared<CurlHttpClient>();
    HttpClient::SetCurrent(_http.get());
    _bundles = std::make_unique<BundleDownloadCache>(_data);
    BundleDownloadCache::SetCurrent(_bundles.get());

    _host = std::make_unique<Host>();
    _host->SetRealtime(_settings.realtime);
    _input = std::make_unique<InputSystem>(*_host);

    _clock = std::make_unique<DeviceClock>();
    if (!_settings.timeZone.empty()) _clock->SetTimeZone(_settings.timeZone);
    Host* host = _host.get();
    _clock->SetTimeSource([host] { return host->RealtimeSinceStartup(); });
    if (_settings.deviceStart) _clock->SetStart(*_settings.deviceStart);
    DeviceClock::SetCurrent(_clock.get());

    KeyValueStore* store = _store.get();
    _host->AddFrameEndHook([store] { store->Commit(); }, "key-value store");
    _host->AddEventHook(
        HostEvent::Quit, [store](bool) { store->Commit(); }, "key-value store");
    HttpClient* http = _http.get();
    _host->AddHook(
        FramePhase::Frame, [http] { http->Poll(); }, "http client");
    _host->AddEventHook(
        HostEvent::Quit, [http](bool) { http->CancelAll(); }, "http client");
}

Runtime::~Runtime() {
    // Objects destroyed with the host may still write to the store and read the clock.
    _input.reset();
    _host.reset();
    // Runs whether or not a Quit event came, and before the bundle cache goes.
    _http->CancelAll();
    BundleDownloadCache::SetCurrent(nullptr);
    _bundles.reset();
    HttpClient::SetCurrent(nullptr);
    _http.reset();
    // Picks up what was written while the host and its objects were destroyed.
    _store->Commit();
    DeviceClock::SetCurrent(nullptr);
    _clock.reset();
    Device::SetCurrent(nullptr);
    DataFolder::SetCurrent(nullptr);
    _device.reset();
    KeyValueStore::SetCurrent(nullptr);
    _store.reset();
    if (_settings.logToFile) Log::CloseFile();
    AnalyticsClient::SetFolder({});
}

}  // namespace platform

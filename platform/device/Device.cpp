/*
 * Holds the settings the game reads about its phone and makes the device id that the key-value
 * store keeps. One file-wide pointer names the current device: SetCurrent stores it without taking
 * ownership, and the destructor clears it if it still points there. The constructor and the
 * setters share the same checks, except that advertEndTimeout is checked in its setter alone.
 */
#include "platform/device/Device.h"

#include <fmt/format.h>

#include <cmath>
#include <random>
#include <stdexcept>

namespace platform {
namespace {

Device* g_current = nullptr;

}  // namespace

const char* ReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
        case NetworkReachability::NotReachable:
            break;
    }
    // A value outside the enum ends here too.
    return "NotReachable";
}

Device::Device(KeyValueStore& store, DeviceSettings settings) : _store(store), _settings(std::move(settings)) {
    // The sizes are already in _settings; setting them again makes a bad one throw from the
    // constructor.
    SetScreenSize(_settings.screenWidth, _settings.screenHeight);
}

Device::~Device() {
    if (g_current == this) g_current = nullptr;
}

Device& Device::Current() {
    if (!g_current) throw std::logic_error("no device is set (Device::SetCurrent)");
    return *g_current;
}

bool Device::HasCurrent() {
    return g_current != nullptr;
}

void Device::SetCurrent(Device* device) {
    g_current = device;
}

void Device::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument(fmt::format("a screen of {}x{} pixels is not possible", width, height));
    _settings.screenWidth = width;
    _settings.screenHeight = height;
}

void Device::SetAdvertEndTimeout(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0)
        throw std::invalid_argument(fmt::format("an advert end time-out of {} s is not possible", seconds));
    _settings.advertEndTimeout = seconds;
}

std::string Device::NewDeviceId() {
    // From the system's entropy, not the seeded game generator: two installs run with the same --seed must still
    // get different ids.
    std::random_device device;
    uint8_t bytes[16];
    for (size_t i = 0; i < sizeof bytes; i += 4) {
        const uint32_t word = device();
        // Each 32-bit word gives four bytes, lowest first: 0x11223344 becomes 44 33 22 11.
        for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    // Keeps the low four bits random: 0xab becomes 0x4b.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    std::string id;
    for (size_t i = 0; i < sizeof bytes; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 digit groups.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += fmt::format("{:02x}", bytes[i]);
    }
    return id;
}

std::string Device::DeviceId() {
    // An empty text counts as no id, so a new one is made and stored over it.
    std::string id = _store.GetString(kDeviceIdKey);
    if (!id.empty()) return id;
    id = NewDeviceId();
    // Committed with the frame, like every other write: committing here would split the frame's writes in two.
    _store.SetString(kDeviceIdKey, id);
    return id;
}

}  // namespace platform

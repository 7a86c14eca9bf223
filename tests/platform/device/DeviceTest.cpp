/*
 * Checks the device object: an id kept in a key-value store, settings with defaults, and the
 * pointer through which game code finds the current device. Each test using a store opens it on a
 * file in its own temporary folder, so ids and settings do not leak between tests. Restarts are
 * imitated by closing the store and opening it again on the same file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/device/Device.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/TemporaryFolder.h"

using namespace platform;
using platform::testing::TemporaryFolder;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    TemporaryFolder _folder;
    // Built from _folder, so it has to stay declared after it.
    std::filesystem::path _file = _folder / "prefs.db";
};

// xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx in lower-case hex, y one of 8, 9, a, b.
bool IsVersion4Uuid(const std::string& id) {
    // Checked first, so that the fixed indexes 14 and 19 below are in range.
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = id[i];
        // Fails both for a missing dash and for a dash in the wrong place.
        if (dash != (c == '-')) return false;
        if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return id[14] == '4' && std::string("89ab").find(id[19]) != std::string::npos;
}

}  // namespace

TEST_F(DeviceTest, TheIdIsMadeOnceAndKeptAcrossRestarts) {
    std::string first;
    {
        // The inner scope closes the store before the same file is opened again, so the id must
        // come from disk and not from memory.
        KeyValueStore store(_file);
        Device device(store);
        first = device.DeviceId();
        EXPECT_TRUE(IsVersion4Uuid(first)) << first;
        EXPECT_EQ(device.DeviceId(), first);
        EXPECT_EQ(store.GetString(Device::kDeviceIdKey), first);
    }
    KeyValueStore store(_file);
    EXPECT_EQ(Device(store).DeviceId(), first);

    // An id already stored (by an older install, whatever its form) is used as it is.
    store.SetString(Device::kDeviceIdKey, "legacy-id");
    EXPECT_EQ(Device(store).DeviceId(), "legacy-id");
}

TEST_F(DeviceTest, FreshIdsDiffer) {
    std::set<std::string> ids;
    for (int i = 0; i < 100; ++i) ids.insert(Device::NewDeviceId());
    // The set drops duplicates, so a single repeated id would make it smaller than 100.
    EXPECT_EQ(ids.size(), 100u);
}

TEST_F(DeviceTest, SettingsHaveDefaultsAndCanBeChanged) {
    KeyValueStore store(_file);
    Device device(store);
    EXPECT_EQ(device.ScreenWidth(), 1080);
    EXPECT_EQ(device.ScreenHeight(), 1920);
    EXPECT_EQ(device.Dpi(), 440.0f);
    EXPECT_EQ(device.AppVersion(), "0.1.0");
    EXPECT_EQ(device.Language(), "en");
    EXPECT_EQ(device.PlatformName(), "Android");

    device.SetScreenSize(1600, 2560);
    device.SetDpi(0);  // some devices report no density
    device.SetLanguage("zh");
    device.SetPlatformName("IPhonePlayer");
    device.SetAppVersion("1.2.3");
    EXPECT_EQ(device.ScreenWidth(), 1600);
    EXPECT_EQ(device.ScreenHeight(), 2560);
    EXPECT_EQ(device.Dpi(), 0.0f);
    EXPECT_EQ(device.Language(), "zh");
    EXPECT_EQ(device.PlatformName(), "IPhonePlayer");
    EXPECT_EQ(device.AppVersion(), "1.2.3");

    EXPECT_THROW(device.SetScreenSize(0, 100), std::invalid_argument);
    EXPECT_THROW(device.SetScreenSize(100, -1), std::invalid_argument);
    // The refused sizes changed nothing: the width from the last accepted call remains.
    EXPECT_EQ(device.ScreenWidth(), 1600);
    // Settings given at construction pass the same size check as the setter.
    EXPECT_THROW(Device(store, DeviceSettings{.screenWidth = 0}), std::invalid_argument);
}

TEST_F(DeviceTest, CurrentIsTheDeviceSetForGameCode) {
    KeyValueStore store(_file);
    EXPECT_THROW(Device::Current(), std::logic_error);
    {
        Device device(store, DeviceSettings{.dpi = 320});
        Device::SetCurrent(&device);
        EXPECT_EQ(Device::Current().Dpi(), 320.0f);
    }
    // The device withdrew itself when its scope ended, so no dangling pointer is left.
    EXPECT_FALSE(Device::HasCurrent());
}

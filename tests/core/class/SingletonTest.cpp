/*
 * Covers two kinds of single instance and a small key and value holder. The plain singleton is
 * raced by several threads to show that it is constructed once. The asset-backed kind is looked up
 * in the shared content library and falls back to a default object when its asset is missing or
 * malformed. Both keep their state for the whole process, so the asset test clears the cached
 * instance before each load and resets the library at the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "core/class/CustomField.h"
#include "core/class/ScriptableSingleton.h"
#include "core/class/Singleton.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "tests/support/TemporaryFolder.h"

using Orvane::Tools::Class::CustomField;
using Orvane::Tools::Class::Singleton;

namespace singletontest {

// Atomic because a faulty singleton could run the constructor on several threads at once, and the
// count must still be right.
inline std::atomic<int> made{0};

class Service : public Singleton<Service> {
public:
    Service() { ++made; }
    int calls = 0;
};

// Its asset is in no content folder.
class LocalSettings : public System::ScriptableSingleton<LocalSettings> {
public:
    int value = 1;
    static void Reflect(platform::TypeBuilder<LocalSettings>& type) { type.Field("value", &LocalSettings::value); }
};

// Loaded from the test's own content folder.
class ServerSettings : public System::ScriptableSingleton<ServerSettings> {
public:
    // Differs from the text in the asset, so a fallback to defaults can be told from a successful
    // load.
    std::string url = "none";
    static void Reflect(platform::TypeBuilder<ServerSettings>& type) { type.Field("url", &ServerSettings::url); }
};

}  // namespace singletontest

SKYDASH_REGISTER_ASSET(singletontest::LocalSettings);
SKYDASH_REGISTER_ASSET(singletontest::ServerSettings);

using singletontest::LocalSettings;
using singletontest::ServerSettings;
using singletontest::Service;

TEST(Singleton, ThreadsReadingTogetherGetOneInstanceMadeOnce) {
    // Sized before the threads start: each thread writes its own slot and the vector never
    // reallocates, so no lock is needed.
    std::vector<Service*> seen(8);
    std::vector<std::thread> threads;
    // The index is captured by value, as the loop goes on changing it while the threads run.
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &Service::Instance(); });
    // Joining comes before reading: it makes the threads' writes visible here.
    for (auto& thread : threads) thread.join();
    for (Service* service : seen) EXPECT_EQ(service, seen.front());
    EXPECT_EQ(singletontest::made.load(), 1);
    Service::Instance().calls = 3;
    EXPECT_EQ(Service::Instance().calls, 3);
}

TEST(ScriptableSingleton, AMissingAssetGivesOneFreshInstanceInMemory) {
    EXPECT_EQ(LocalSettings::AssetName(), "LocalSettings");
    LocalSettings& first = LocalSettings::Instance();
    EXPECT_EQ(first.value, 1);
    first.value = 9;
    EXPECT_EQ(&LocalSettings::Instance(), &first);
    EXPECT_EQ(LocalSettings::Instance().value, 9);
    EXPECT_EQ(first.AssetName(), "LocalSettings");  // its class name, as an asset of the resources would have
}

TEST(ScriptableSingleton, LoadsItsAssetFromZorbelDataAndFallsBackWhenItIsMalformed) {
    platform::testing::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "resources/ZorbelData");
    // The order matters. The temporary stream closes at the end of its statement, so the file is
    // complete before a new library is opened on the folder; the cached instance is dropped last,
    // which makes the next Instance() load again.
    auto writeAsset = [&](const std::string& text) {
        std::ofstream(folder / "resources/ZorbelData/ServerSettings.json") << text;
        platform::ContentLibrary::SetShared(
            std::make_shared<platform::ContentLibrary>(platform::ContentFolder(folder.Path())));
        ServerSettings::SetInstance(nullptr);
    };

    writeAsset(R"({"type": "ServerSettings", "fields": {"url": "https://example.test"}})");
    EXPECT_EQ(ServerSettings::Instance().url, "https://example.test");
    // Compares addresses: the singleton is the very object the resources hold, not a copy of it.
    EXPECT_EQ(&ServerSettings::Instance(),
              platform::Resources::Load<ServerSettings>("ZorbelData/ServerSettings").get());

    writeAsset(R"({"type": "ServerSettings", "fields": {"url": 5}})");
    // Starts before Instance(), since loading is left until then and that is when the error is
    // logged.
    platform::LogCapture capture;
    EXPECT_EQ(ServerSettings::Instance().url, "none");
    EXPECT_TRUE(capture.Contains("resources/ZorbelData/ServerSettings.json: field 'url': expected a string",
                                 platform::LogLevel::Error));
    // The library is shared by the whole process, so later tests must not be left with one that
    // points into this temporary folder.
    platform::ContentLibrary::SetShared(nullptr);
}

TEST(CustomField, HoldsItsKeyAndValue) {
    CustomField<std::vector<int>> field("levels", {1, 2});
    EXPECT_EQ(field.Key, "levels");
    EXPECT_EQ(field.Value, (std::vector<int>{1, 2}));
}

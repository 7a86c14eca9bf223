/*
 * Caches values, records, lists and dictionaries and follows each through two layers: a memory
 * layer that answers reads at once, and a stored JSON text that survives a restart. Reads go to
 * memory first and then to the store, where entries carry data, lifetime and date. A list of keys,
 * one for each environment, names what a logout removes. Store writes belong to the main thread,
 * so those made on other threads wait for a frame, which the tests step by hand.
 */
#include "core/data/DataCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "core/engine/MainThreadExecutor.h"
#include "core/log/ZorbelLog.h"
#include "platform/log/Log.h"
#include "tests/core/TestRecords.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using namespace Orvane::Services::DevTools::Cache;
using Orvane::Libs::JSON::JSONArray;
using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONObject;
using Orvane::Services::UI::Console::ConsoleTagEnablerObject;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;
using Orvane::Tools::Engine::MainThreadExecutor;
using ENVIRONMENT = DataCache::ENVIRONMENT;
using platform::LogCapture;
using testrecords::Product;

constexpr double kStart = 1782907200000.0;  // the fixture's device clock, 2026-07-01T12:00:00Z, in milliseconds

Orvane::Libs::JSON::JSONNodePtr Number(int64_t value) {
    return JSONNode::FromObject(value);
}

// The name follows from the id, so tests need to set only the two values they compare.
std::shared_ptr<Product> MakeProduct(std::string id, int64_t price) {
    auto product = std::make_shared<Product>();
    product->id = std::move(id);
    product->name = "Skin " + product->id;
    product->price = price;
    return product;
}

// A run over a data folder that a test can restart: the store is closed and opened again, and the new host starts
// the cache's memory layer afresh, as a new process would.
class DataCacheTest : public platform::testing::RuntimeFixture {
protected:
    // The test's own thread becomes the engine thread, so what it caches reaches the store at once
    // and not at the next frame.
    DataCacheTest() {
        MainThreadExecutor::initEngineThread();
        ZorbelLog::SetConsoleTagEnablerObject(std::make_shared<ConsoleTagEnablerObject>());
    }
    // The enabler is global to the process, so it is taken out again before the next test.
    ~DataCacheTest() override { ZorbelLog::SetConsoleTagEnablerObject(nullptr); }

    void Restart() {
        // The old runtime has to be gone before the new one is made, as both use the same folder;
        // a plain assignment would build the new one first.
        runtime.reset();
        auto settings = DefaultSettings(folder.Path());
        settings.http = http;
        runtime = std::make_unique<platform::Runtime>(std::move(settings));
        // The new host needs its engine thread named again before the cache is used.
        MainThreadExecutor::initEngineThread();
    }
    // One frame lets the store writes queued by other threads run.
    void Frame() { host().StepFrames(1); }
    // Reads the raw text from the store, past the memory layer, so a test can tell the two layers
    // apart.
    std::string Stored(const std::string& key) { return store().GetString(key); }
    // The key list is itself a stored JSON array. Other environments keep theirs under a prefixed
    // key, such as STAGE_key_for_keys.
    std::string KeyList(const std::string& listKey = DataCache::KEY_FOR_KEYS) { return Stored(listKey); }
};

TEST_F(DataCacheTest, AValueIsStoredInItsFormAndReadsBackAfterARestart) {
    DataCache::CacheValue("SaveCurrentCoins", Number(5));

    // A single value is stored as an array of one object with the member "value". The lifetime of
    // -1 means no expiry, and the date is the fixture's clock in milliseconds.
    EXPECT_EQ(Stored("SaveCurrentCoins"), R"({"data":[{"value":5}],"lifetime":-1,"date":1782907200000})");
    EXPECT_EQ(KeyList(), R"(["SaveCurrentCoins"])");
    EXPECT_EQ(DataCache::GetValue("SaveCurrentCoins")->AsLong(), 5);

    Frame();
    Restart();
    // A new host starts with an empty memory layer, and the first read is what initialises it.
    EXPECT_FALSE(DataCache::IsInitiliazed());
    EXPECT_EQ(DataCache::GetValue("SaveCurrentCoins")->AsLong(), 5);
    EXPECT_TRUE(DataCache::IsInitiliazed());
    // The restarted host gets the same default settings, so its clock stands at the same start
    // time again.
    EXPECT_EQ(DataCache::GetTimeStamp(), kStart);
}

TEST_F(DataCacheTest, StoreKeysTakeTheEnvironmentsPrefixExceptForTheWorkspaceFiles) {
    struct Case {
        std::string key;
        DataCache::Environment environment;
        std::string expected;
    };
    // No environment and PRODUCTION share the bare key, so either one reads what the other stored.
    const Case cases[] = {
        {"SaveCurrentCoins", std::nullopt, "SaveCurrentCoins"},
        {"SaveCurrentCoins", ENVIRONMENT::PRODUCTION, "SaveCurrentCoins"},
        {"SaveCurrentCoins", ENVIRONMENT::STAGE, "STAGE_SaveCurrentCoins"},
        {"SaveCurrentCoins", ENVIRONMENT::LOCAL, "LOCAL_SaveCurrentCoins"},
        {"WORKSPACE_SETTINGS", ENVIRONMENT::STAGE, "WORKSPACE_SETTINGS"},
        {"SYMBOLS", ENVIRONMENT::LOCAL, "SYMBOLS"},
    };
    for (const Case& c : cases) EXPECT_EQ(DataCache::GetCacheKey(c.key, c.environment), c.expected) << c.key;
}

// A name taken from outside (a device name cut in the middle of a character) is kept through a restart, with the
// broken bytes read back as U+FFFD, instead of being stored as text that no longer parses and so is dropped.
TEST_F(DataCacheTest, TextThatIsNotUtf8ReadsBackAfterARestart) {
    // The text ends one character after two of its three bytes, and 0xFF can never occur in UTF-8.
    // That makes two broken places, each read back as one replacement character.
    DataCache::CacheValue("PlayerName", JSONNode::FromObject("Pla\xe6\xad"
                                                             "yer\xff"));
    EXPECT_EQ(DataCache::GetValue("PlayerName")->Value(),
              "Pla\xe6\xad"
              "yer\xff")
        << "the run keeps what it was given";

    Frame();
    Restart();
    auto name = DataCache::GetValue("PlayerName");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->Value(),
              "Pla\xef\xbf\xbd"
              "yer\xef\xbf\xbd");
    EXPECT_TRUE(DataCache::HasDataKey("PlayerName"));
    EXPECT_EQ(KeyList(), R"(["PlayerName"])");
}

TEST_F(DataCacheTest, OneKeyCachedUnderTwoEnvironmentsKeepsTwoEntriesAndTwoKeyLists) {
    // The arguments after the value are the lifetime, its unit, whether the entry is kept on
    // logout, and the environment.
    DataCache::CacheValue("coins", Number(1), -1, TIME_UNIT::Milliseconds, false, ENVIRONMENT::STAGE);
    DataCache::CacheValue("coins", Number(2));

    EXPECT_EQ(DataCache::GetValue("coins", nullptr, false, ENVIRONMENT::STAGE)->AsLong(), 1);
    EXPECT_EQ(DataCache::GetValue("coins")->AsLong(), 2);
    EXPECT_EQ(Stored("STAGE_coins"), R"({"data":[{"value":1}],"lifetime":-1,"date":1782907200000})");
    // The list holds the key without its prefix, as the environment is already part of the list's
    // own name.
    EXPECT_EQ(KeyList("STAGE_key_for_keys"), R"(["coins"])");
    EXPECT_EQ(KeyList(), R"(["coins"])");

    // Removal in one environment must leave the entry and the list of the other as they are.
    DataCache::RemoveOne("coins", ENVIRONMENT::STAGE);
    EXPECT_EQ(DataCache::GetValue("coins", nullptr, false, ENVIRONMENT::STAGE), nullptr);
    EXPECT_EQ(DataCache::GetValue("coins")->AsLong(), 2);
    EXPECT_EQ(KeyList("STAGE_key_for_keys"), "[]");
    EXPECT_EQ(KeyList(), R"(["coins"])");
}

TEST_F(DataCacheTest, AnEntryIsValidStrictlyWithinItsLifetime) {
    struct Case {
        const char* what;
        int64_t time;
        TIME_UNIT unit;
        double age;  // milliseconds since the entry was stored
        bool valid;
    };
    const double twoHours = 2 * 3600000.0;
    // An entry is valid while its age is below its lifetime. Two hours are 7200000 ms, so an age
    // of 7199999 is valid and 7200000 is not. A lifetime of 0 fails at age 0, and -1 means no
    // expiry whatever the unit. The largest count of months would overflow as milliseconds, so it
    // is held at the 64-bit maximum.
    const Case cases[] = {
        {"one millisecond before two hours", 2, TIME_UNIT::Hours, twoHours - 1, true},
        {"exactly two hours", 2, TIME_UNIT::Hours, twoHours, false},
        {"a lifetime of 0, at once", 0, TIME_UNIT::Days, 0, false},
        {"-1 hours, a year on", -1, TIME_UNIT::Hours, 365 * 86400000.0, true},
        {"months beyond 64 bits, saturated", std::numeric_limits<int64_t>::max(), TIME_UNIT::Months, 1e15, true},
    };
    const double now = DataCache::GetTimeStamp();
    for (const Case& c : cases) {
        DataCache::CacheValue("entry", Number(1), c.time, c.unit);
        CachedDataPtr entry;
        // Called for the entry it hands out, which comes back even when its lifetime is already
        // over, as in the case of 0.
        DataCache::GetJSONArray("entry", entry);
        ASSERT_TRUE(entry) << c.what;
        // Moving the date back ages the entry without touching the clock, so each case starts from
        // the same time.
        entry->_date = now - c.age;
        EXPECT_EQ(entry->IsValid(), c.valid) << c.what;
    }
    // The entry left by the last case shows that the store also holds the saturated lifetime, not
    // a wrapped one.
    EXPECT_EQ(Stored("entry").find(R"("lifetime":9223372036854775807)") != std::string::npos, true);
}

TEST_F(DataCacheTest, AnExpiredEntryReadsAsTheDefaultAndStaysStored) {
    DataCache::CacheValue("dailyBonus", Number(3), 1, TIME_UNIT::Seconds);
    EXPECT_EQ(DataCache::GetValue("dailyBonus")->AsLong(), 3);
    // Two seconds pass a lifetime of one second.
    runtime->Clock().SetStart(runtime->Clock().UtcNow() + std::chrono::seconds(2));

    EXPECT_EQ(DataCache::GetValue("dailyBonus", Number(-7))->AsLong(), -7);
    // Reading an expired entry changes nothing in the store; the text stays until it is removed or
    // written again.
    EXPECT_TRUE(DataCache::HasDataKey("dailyBonus"));
    CachedDataPtr entry;
    EXPECT_EQ(DataCache::GetJSONArray("dailyBonus", entry), nullptr);
    ASSERT_TRUE(entry) << "the out entry is handed back expired or not";
    EXPECT_FALSE(entry->IsValid());
}

TEST_F(DataCacheTest, TheKeyListHoldsEachKeyOnceAndNotThoseKeptOnLogout) {
    DataCache::CacheValue("a", Number(1));
    DataCache::CacheValue("a", Number(2));
    // The last argument keeps this entry on logout, so its key is not listed.
    DataCache::CacheValue("kept", Number(3), -1, TIME_UNIT::Milliseconds, true);
    DataCache::CacheValue("b", Number(4));
    // Here a was listed before it was cached with the keep flag. It stays listed, and RemoveAll
    // below takes it away all the same.
    DataCache::CacheValue("a", Number(5), -1, TIME_UNIT::Milliseconds, true);
    EXPECT_EQ(KeyList(), R"(["a","b"])");

    DataCache::RemoveAll();
    EXPECT_EQ(KeyList(), "[]");
    EXPECT_FALSE(DataCache::HasDataKey("a"));
    EXPECT_FALSE(DataCache::HasDataKey("b"));
    // An entry missing from the list outlives RemoveAll, which is how data is kept across a
    // logout.
    EXPECT_EQ(DataCache::GetValue("kept")->AsLong(), 3);
}

TEST_F(DataCacheTest, StoredDataInOtherFormsReadsBackAsAnArray) {
    struct Case {
        const char* stored;
        const char* array;
    };
    // Single objects are wrapped in an array, and data held as JSON text is parsed first, so
    // callers get an array in each form.
    const Case cases[] = {
        {R"({"data":{"id":"x"},"lifetime":-1,"date":0})", R"([{"id":"x"}])"},
        {R"({"data":"[1,2]","lifetime":-1,"date":0})", "[1,2]"},
        // JSON text of an object kept as a string is an entry of one object, like an object itself.
        {R"({"data":"{\"id\":\"y\"}","lifetime":-1,"date":0})", R"([{"id":"y"}])"},
    };
    for (const Case& c : cases) {
        store().SetString("legacy", c.stored);
        // The text went straight into the store. Without clearing memory, the entry read in the
        // round before would answer instead.
        DataCache::ClearLists();
        auto array = DataCache::GetJSONArray("legacy");
        ASSERT_TRUE(array) << c.stored;
        EXPECT_EQ(array->ToString(), c.array) << c.stored;
    }
    store().SetString("legacy", R"({"data":"{\"id\":\"z\"}","lifetime":-1,"date":0})");
    DataCache::ClearLists();
    EXPECT_EQ((*DataCache::GetJSONObject("legacy"))["id"].Value(), "z");
}

TEST_F(DataCacheTest, UnreadableStoredTextIsLoggedAndDroppedWithoutTouchingOtherKeys) {
    // The log line checked below appears only while its tag is enabled.
    ZorbelLog::consoleTagEnablerObject().EnableTag(LogSource::Zorbel, true);
    // Three ways to fail: text that is no JSON, JSON that is no entry object, and a sound entry
    // whose inner text does not parse.
    const char* broken[] = {"not json", "[1,2]", R"({"data":"{broken","lifetime":-1,"date":0})"};
    for (const char* text : broken) {
        // Each round drops "bad", so both keys are cached anew to start from the same state.
        DataCache::CacheValue("good", Number(1));
        DataCache::CacheValue("bad", Number(2));
        Frame();
        Restart();
        // The broken text goes in after the restart and before the first read, while memory holds
        // nothing for this key that could hide it.
        store().SetString("bad", text);

        LogCapture capture;
        EXPECT_EQ(DataCache::GetValue("bad"), nullptr) << text;
        EXPECT_TRUE(capture.Contains("[zorbel]: Error : ")) << text;
        EXPECT_FALSE(DataCache::HasDataKey("bad")) << text;
        EXPECT_EQ(KeyList(), R"(["good"])") << text;
        EXPECT_EQ(DataCache::GetValue("good")->AsLong(), 1) << text;
    }
}

TEST_F(DataCacheTest, AMemoryHitOfGetJSONArrayIsACopyButTheFirstReadAfterARestartIsTheKeptArray) {
    auto array = JSONArray::Make();
    array->Add(int64_t{1});
    DataCache::CacheJSONArray("levels", array);
    auto copy = DataCache::GetJSONArray("levels");
    // This changes the caller's copy only, so the cache still answers [1].
    copy->Add(int64_t{2});
    EXPECT_EQ(DataCache::GetJSONArray("levels")->ToString(), "[1]");

    Frame();
    Restart();
    auto kept = DataCache::GetJSONArray("levels");
    kept->Add(int64_t{3});
    // The first read hands out the kept array itself: the change shows in the cache, and not in the store.
    EXPECT_EQ(DataCache::GetJSONArray("levels")->ToString(), "[1,3]");
    // Fourteen characters reach just past the array, enough to show that it still ends after 1.
    EXPECT_EQ(Stored("levels").substr(0, 14), R"({"data":[1],"l)");
}

TEST_F(DataCacheTest, RecordsStoredInARunComeBackAsTheSameObjects) {
    auto product = MakeProduct("skin_red", 100);
    DataCache::CacheOne("SelectedSkin", product);
    // Compares pointers: memory holds the very object that was cached, so a change to it shows in
    // later reads.
    EXPECT_EQ(DataCache::GetOne<Product>("SelectedSkin"), product);
    product->price = 250;
    EXPECT_EQ(DataCache::GetOne<Product>("SelectedSkin")->price, 250);
    EXPECT_NE(Stored("SelectedSkin").find(R"("price":100)"), std::string::npos) << "no store write until cached again";
    // The JSON is made from the live object, so it shows 250 while the stored text still says 100.
    EXPECT_EQ((*DataCache::GetJSONObject("SelectedSkin"))["price"].AsLong(), 250);
}

TEST_F(DataCacheTest, ARecordListReadAfterARestartIsConvertedOnceAndThenKept) {
    DataCache::CacheList<Product>("Catalogue", {MakeProduct("a", 1), MakeProduct("b", 2)}, 3, TIME_UNIT::Hours);
    Frame();
    Restart();

    CachedDataPtr entry;
    auto first = DataCache::GetList<Product>("Catalogue", entry);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    // Set when a record is read back, so it shows that the conversion also ran the record's own
    // set-up.
    EXPECT_TRUE((*first)[0]->initialised);
    EXPECT_EQ((*first)[1]->id, "b");
    // False because this read had to go to the store; memory was empty after the restart.
    EXPECT_FALSE(entry->FromCache);
    auto second = DataCache::GetList<Product>("Catalogue");
    // The same pointers come back, so the second read did not convert the JSON again.
    EXPECT_EQ((*second)[0], (*first)[0]);
    EXPECT_EQ((*second)[1], (*first)[1]);
    // Asked for one record, a stored list gives its first.
    EXPECT_EQ(DataCache::GetOne<Product>("Catalogue"), (*first)[0]);
}

TEST_F(DataCacheTest, DictionariesReadBackWithTheirMemberNamesAsIds) {
    Orvane::Tools::Extensions::RecordMap<Product> products;
    // The ids are left empty on purpose: on reading back, each record takes the name it was stored
    // under.
    products.insert_or_assign("red", MakeProduct("", 10));
    products.insert_or_assign("blue", MakeProduct("", 20));
    DataCache::CacheDictionary("Skins", products);
    Orvane::Tools::Extensions::RecordListMap<Product> listed;
    listed.insert_or_assign("pack", std::vector<std::shared_ptr<Product>>{MakeProduct("p1", 1), MakeProduct("p2", 2)});
    DataCache::CacheListedDictionary("Packs", listed);
    Frame();
    Restart();

    auto skins = DataCache::GetDictionary<Product>("Skins");
    ASSERT_TRUE(skins);
    ASSERT_EQ(skins->size(), 2u);
    EXPECT_EQ(skins->at("red")->id, "red");
    EXPECT_EQ(skins->at("blue")->price, 20);
    auto packs = DataCache::GetListedDictionary<Product>("Packs");
    ASSERT_TRUE(packs);
    ASSERT_EQ(packs->at("pack").size(), 2u);
    EXPECT_EQ(packs->at("pack")[1]->id, "p2");
    EXPECT_FALSE(DataCache::GetDictionary<Product>("missing"));
}

TEST_F(DataCacheTest, AMissingListRemovesTheKey) {
    DataCache::CacheList<Product>("Owned", {MakeProduct("a", 1)});
    // No list at all works as a removal: the stored entry goes, and so does its place in the key
    // list.
    DataCache::CacheList("Owned", std::nullopt);
    EXPECT_FALSE(DataCache::HasDataKey("Owned"));
    EXPECT_FALSE(DataCache::GetList<Product>("Owned"));
    EXPECT_EQ(KeyList(), "[]");
}

TEST_F(DataCacheTest, RemoveOneRemovesAnEntryWhoseStoreWriteIsStillPending) {
    // On a worker thread the value enters memory at once, but its store write is queued for the
    // main thread.
    std::thread worker([] { DataCache::CacheValue("ChestRoomKeys", Number(3)); });
    worker.join();
    ASSERT_FALSE(DataCache::HasDataKey("ChestRoomKeys")) << "the write waits for the main thread";
    EXPECT_EQ(DataCache::GetValue("ChestRoomKeys")->AsLong(), 3);

    DataCache::RemoveOne("ChestRoomKeys");
    EXPECT_EQ(DataCache::GetValue("ChestRoomKeys"), nullptr);
    // This frame runs the queued write, which must find the entry gone and store neither the value
    // nor its key.
    Frame();
    EXPECT_FALSE(DataCache::HasDataKey("ChestRoomKeys")) << "the pending write stores nothing once removed";
    EXPECT_EQ(KeyList().find("ChestRoomKeys"), std::string::npos);
    // With memory gone as well, only the store could bring the value back.
    Restart();
    EXPECT_EQ(DataCache::GetValue("ChestRoomKeys"), nullptr);
}

TEST_F(DataCacheTest, StoreWritesRunOnTheHostsMainThreadWhateverThreadCameFirst) {
    std::thread worker([] { DataCache::CacheValue("fromWorker", Number(1)); });
    worker.join();
    EXPECT_FALSE(DataCache::HasDataKey("fromWorker"));

    DataCache::CacheValue("fromMain", Number(2));
    EXPECT_TRUE(DataCache::HasDataKey("fromMain")) << "written at once on the main thread";
    Frame();
    EXPECT_TRUE(DataCache::HasDataKey("fromWorker"));
    // A key is listed when its store write runs, so fromMain comes first although fromWorker was
    // cached earlier.
    EXPECT_EQ(KeyList(), R"(["fromMain","fromWorker"])");
}

TEST_F(DataCacheTest, ThreadsMayCacheAndReadTogether) {
    constexpr int kThreads = 8;
    constexpr int kWrites = 200;
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t, &finished] {
            for (int i = 0; i < kWrites; ++i) {
                // Each thread owns ten keys and writes each of them twenty times, so the final
                // value of every key is known.
                const std::string own = "worker" + std::to_string(t) + "_" + std::to_string(i % 10);
                DataCache::CacheValue(own, Number(i));
                DataCache::CacheValue("shared", Number(t));
                DataCache::GetValue(own);
                DataCache::GetJSONArray("shared");
                // Removals race with the other threads' writes, so the final state of "shared"
                // depends on timing and is not checked.
                if (i % 50 == 0) DataCache::RemoveOne("shared");
            }
            ++finished;
        });
    }
    while (finished < kThreads) Frame();
    for (auto& worker : workers) worker.join();
    // One more frame for writes queued after the last one that the waiting loop stepped.
    Frame();
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < 10; ++i) {
            const std::string own = "worker" + std::to_string(t) + "_" + std::to_string(i);
            // The last ten writes are 190 to 199, one for each key: key 3 was last written with
            // 193, which is 200 - 10 + 3.
            EXPECT_EQ(DataCache::GetValue(own)->AsLong(), kWrites - 10 + i) << own;
            EXPECT_TRUE(DataCache::HasDataKey(own)) << own;
        }
    }
}

TEST_F(DataCacheTest, ClearListsSendsReadsBackToTheStore) {
    auto record = MakeProduct("kept", 5);
    DataCache::CacheOne("Record", record);
    DataCache::ClearLists();
    auto read = DataCache::GetOne<Product>("Record");
    ASSERT_TRUE(read);
    // The memory layer was the only holder of the object identity, so the store can give back an
    // equal record but not the same one.
    EXPECT_NE(read, record);
    EXPECT_EQ(read->price, 5);
}

}  // namespace

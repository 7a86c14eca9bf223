/*
 * Exercises KeyValueStore against real files in a temporary folder: what survives a reopen, a
 * crash or a failed commit, and what happens when the file on disk cannot be used. Most tests
 * follow the same path: change a store, close it or let a forked child die with it, perhaps damage
 * the files, then open the same path again and check values, log lines and the copies moved aside.
 * Closing matters because the destructor commits pending changes, while a child that ends through
 * _exit or SIGKILL skips that. Tests that check what startup logs create their LogCapture before
 * opening the store.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/TemporaryFolder.h"

using namespace platform;
using platform::testing::TemporaryFolder;

namespace {

// Gives each test its own folder and store path, since gtest builds a new fixture object for every
// test. Nothing is opened up front, so a test can prepare or spoil the file first.
class KeyValueStoreTest : public ::testing::Test {
protected:
    // Returns an owning pointer so the test decides when the store closes: at the end of a block,
    // on `reset()`, or at the end of the statement for a temporary, as in `Open()->SetInt("stage",
    // 2);`, which sets, commits and closes in one line.
    std::unique_ptr<KeyValueStore> Open() { return std::make_unique<KeyValueStore>(_file); }

    // Runs `body` in a child process that ends without running any destructor, as a crash would.
    static void InCrashingChild(const std::function<void()>& body) {
        // The child must never return from here, or it would go on running the remaining tests as
        // a second test process. Hence every path out of it ends in _exit, and exceptions are
        // caught and turned into exit code 3.
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            try {
                body();
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // Any exit code but 0 fails here: 3 stands for an exception in the body, 4 is used by the
        // bodies for a commit that returned false.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // Lists the store files that were moved aside, one entry per store. The log, the -shm and the
    // report share the copy's prefix, so they are filtered out; otherwise one moved store could
    // count as up to four.
    std::vector<std::filesystem::path> Aside() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path())) {
            const std::string name = entry.path().filename().string();
            // `rfind(prefix, 0) == 0` is a starts-with test: the search may only match at position
            // 0.
            if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos && name.find("-report.txt") == std::string::npos)
                found.push_back(entry.path());
        }
        return found;
    }

    // Leaves the store with a commit in its log and an -shm beside it, as a process that dies does.
    void CommitAndDie(const std::function<void(KeyValueStore&)>& change) {
        // The heap allocation is needed although the child ends with _exit: a local store would be
        // destroyed when this lambda returns, before InCrashingChild reaches _exit, and its
        // destructor would run after all.
        InCrashingChild([&] {
            auto* store = new KeyValueStore(_file);  // never destroyed: no checkpoint
            change(*store);
            if (!store->Commit()) ::_exit(4);
        });
    }

    // Must stay declared before `_file`, whose initializer uses it; members are initialized in
    // declaration order.
    TemporaryFolder _folder;
    std::filesystem::path _file = _folder / "prefs.db";
};

// Reads in binary and by iterator, so zero bytes and line ends arrive unchanged. A file that
// cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Appends with `+=`, which adds no separator: "prefs.db" and "-wal" give "prefs.db-wal", where `/`
// would give a path inside a folder named prefs.db.
std::filesystem::path WithSuffix(std::filesystem::path path, const char* suffix) {
    path += suffix;
    return path;
}

// The store file, its log and its -shm as they are ("" for one that is not there).
std::vector<std::string> StoreFiles(const std::filesystem::path& file) {
    // The order is fixed and callers index into it: 0 is the store file, 1 the log, 2 the -shm. A
    // missing file and an empty one look the same here.
    std::vector<std::string> found;
    for (const char* companion : {"", "-wal", "-shm"}) {
        const auto path = WithSuffix(file, companion);
        found.push_back(std::filesystem::exists(path) ? ReadFile(path) : std::string());
    }
    return found;
}

// The one line of the log that says the store was moved aside; fails the test unless there is exactly one.
std::string MovedAsideLine(const LogCapture& capture) {
    std::vector<std::string> lines;
    for (const auto& line : capture.Lines()) {
        if (line.text.find("moved it to") != std::string::npos) lines.push_back(line.text);
    }
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string. The empty string returned when no line was found then makes
    // the callers' searches fail too.
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? std::string() : lines.front();
}

}  // namespace

TEST_F(KeyValueStoreTest, ValuesSurviveAReopen) {
    const std::string longText(100000, 'x');
    {
        auto store = Open();
        store->SetInt("max", std::numeric_limits<int64_t>::max());
        store->SetInt("min", std::numeric_limits<int64_t>::min());
        store->SetDouble("precise", 0.1);
        store->SetFloat("float", 2.5f);
        store->SetDouble("infinite", std::numeric_limits<double>::infinity());
        store->SetDouble("nan", std::numeric_limits<double>::quiet_NaN());
        store->SetString("text", "héllo \"quoted\" 'single'; DROP TABLE kv;");
        // The length is given explicitly because construction from a plain literal would stop at
        // the zero byte and store just "a".
        store->SetString("zero", std::string("a\0b", 3));
        store->SetString("long", longText);
        store->SetString("", "empty key");
        store->SetString("overwritten", "first");
        store->SetInt("overwritten", 2);  // a key changes type with its value
        EXPECT_TRUE(store->Commit());
        // Set after the last explicit commit, so the destructor at the end of this block is what
        // has to save it.
        store->SetString("by destructor", "yes");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int64_t>::min());
    // Storage in single precision would show here: 0.1 passed through a float comes back as about
    // 0.10000000149, which is not equal to 0.1.
    EXPECT_EQ(store->GetDouble("precise"), 0.1);  // kept in double precision
    EXPECT_EQ(store->GetFloat("precise"), 0.1f);
    EXPECT_EQ(store->GetFloat("float"), 2.5f);
    EXPECT_TRUE(std::isinf(store->GetDouble("infinite")));
    EXPECT_TRUE(std::isnan(store->GetDouble("nan")));
    EXPECT_EQ(store->GetString("text"), "héllo \"quoted\" 'single'; DROP TABLE kv;");
    EXPECT_EQ(store->GetString("zero"), std::string("a\0b", 3));
    EXPECT_EQ(store->GetString("long"), longText);
    EXPECT_EQ(store->GetString(""), "empty key");
    // The second write replaces the type along with the value; the earlier text "first" must not
    // remain readable under this key.
    EXPECT_EQ(store->TypeOf("overwritten"), KeyValueStore::ValueType::Integer);
    EXPECT_EQ(store->GetInt("overwritten"), 2);
    EXPECT_EQ(store->GetString("by destructor"), "yes");
}

TEST_F(KeyValueStoreTest, TheStoreAndItsJournalFilesAreTheOwnersOnly) {
    // Masks the result to the permission bits, so it can be compared directly with a set of read
    // and write flags.
    const auto mode = [](const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    {
        auto store = Open();
        store->SetString("session", "secret");
        ASSERT_TRUE(store->Commit());
        // Checked while the store is still open, because SQLite normally removes the log and the
        // -shm when the last connection closes. The commit before it makes sure there is something
        // in the log.
        for (const char* companion : {"", "-wal", "-shm"}) {
            std::filesystem::path file = _file;
            file += companion;
            SCOPED_TRACE(file.string());
            ASSERT_TRUE(std::filesystem::exists(file));
            EXPECT_EQ(mode(file), ownerOnly);
        }
    }
    // A store made before, readable by everyone, is narrowed when it is opened again.
    std::filesystem::permissions(_file, std::filesystem::perms::others_read | std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::add);
    // The file stands at 0644 if it was 0600 before the two bits were added; opening has to bring
    // it back to 0600 and still keep the content.
    auto store = Open();
    EXPECT_EQ(mode(_file), ownerOnly);
    EXPECT_EQ(store->GetString("session"), "secret");
}

TEST_F(KeyValueStoreTest, ReadingAnotherTypeGivesTheDefault) {
    auto store = Open();
    store->SetInt("int", 5);
    store->SetFloat("real", 1.5f);
    store->SetString("text", "7");
    struct Case {
        const char* key;
        int64_t asInt;
        float asFloat;
        const char* asString;
    };
    // Each row pairs a stored type with what every getter should return. No conversion is
    // expected: the integer 5 read as a float gives the default -1, and the text "7" read as an
    // integer is not parsed.
    const Case cases[] = {
        {"int", 5, -1.0f, "default"},
        {"real", -1, 1.5f, "default"},
        {"text", -1, -1.0f, "7"},
        {"missing", -1, -1.0f, "default"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store->GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store->GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        // The float column can serve for doubles as well because 1.5 and -1.0 are exact in both
        // types, so the cast loses nothing.
        EXPECT_EQ(store->GetDouble(c.key, -1.0), static_cast<double>(c.asFloat)) << c.key;
        EXPECT_EQ(store->GetString(c.key, "default"), c.asString) << c.key;
        EXPECT_EQ(store->HasKey(c.key), std::string(c.key) != "missing") << c.key;
    }
    // Without an explicit default the getters fall back to 0 and the empty string.
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetString("missing"), "");
}

TEST_F(KeyValueStoreTest, DeletesAreCommittedLikeWrites) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        store->Commit();
        // The deletion must be visible to HasKey at once, before the commit; the reopen in the
        // next block shows that it also reached the file.
        store->DeleteKey("a");
        EXPECT_FALSE(store->HasKey("a"));
        store->Commit();
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        // Everything goes, and what is written after DeleteAll in the same frame stays.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("b"));
        // Order matters to the outcome: DeleteAll is still pending when this write arrives, and
        // the commit must apply the deletion first, or "after" would vanish with the other keys.
        store->SetInt("after", 9);
        EXPECT_TRUE(store->HasPendingChanges());
        store->Commit();
        EXPECT_FALSE(store->HasPendingChanges());
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("after"), 9);
}

TEST_F(KeyValueStoreTest, UncommittedWritesAreLostInACrashCommittedOnesKept) {
    // After its commit the child leaves one of each kind of change pending: a new key, an
    // overwrite and a delete. All three must be gone on reopen, so the deleted key is back with 1
    // and "both" reads "old".
    InCrashingChild([&] {
        auto* store = new KeyValueStore(_file);  // never destroyed: the process dies with it
        store->SetInt("committed", 1);
        store->SetString("both", "old");
        if (!store->Commit()) ::_exit(4);
        store->SetInt("uncommitted", 2);
        store->SetString("both", "new");
        store->DeleteKey("committed");
    });
    auto store = Open();
    EXPECT_EQ(store->GetInt("committed"), 1);
    EXPECT_EQ(store->GetString("both"), "old");
    EXPECT_FALSE(store->HasKey("uncommitted"));
}

// A child commits frames as fast as it can; each frame writes the frame number into every key, so a half-applied
// frame shows as keys that disagree. It is killed at an arbitrary point, several times over the same file.
TEST_F(KeyValueStoreTest, AKilledWriterLeavesTheLastCommittedFrameWhole) {
    constexpr int kKeys = 40;
    // Makes length and letter both depend on the frame, so text from a neighbouring frame cannot
    // pass for the right one. Frame 30 gives 3030 characters of 'e': 30 % 97 is 30, and 30 % 26 is
    // 4.
    auto textOf = [](int64_t frame) { return std::string(3000 + frame % 97, static_cast<char>('a' + frame % 26)); };
    int64_t lastSeen = 0;
    for (int round = 0; round < 10; ++round) {
        // The child reports each committed frame number through this pipe. The parent closes its
        // own copy of the write end, because otherwise its reads would never see the end of the
        // stream once the child is dead.
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(progress[0]);
            try {
                KeyValueStore store(_file);
                // Continues from the frame stored by the round before; on the first round the key
                // is missing, reads as 0 and the count starts at 1.
                for (int64_t frame = store.GetInt("frame") + 1;; ++frame) {
                    for (int k = 0; k < kKeys; ++k) store.SetInt("key." + std::to_string(k), frame);
                    store.SetString("text", textOf(frame));
                    store.SetInt("frame", frame);
                    // The report goes out after the commit has succeeded, never before. The
                    // parent's lower bound rests on this: a frame number read from the pipe is a
                    // frame that was committed.
                    if (!store.Commit()) ::_exit(4);
                    if (::write(progress[1], &frame, sizeof frame) != sizeof frame) ::_exit(5);
                }
            } catch (...) {
                ::_exit(3);
            }
        }
        ::close(progress[1]);
        int64_t reported = 0, frame = 0;
        // Lets every round commit at least five new frames before the kill. With 9 as the last
        // frame seen, round 1 waits for 9 + 5 + 1 = 15.
        const int64_t killAt = lastSeen + 5 + round % 4;
        while (reported < killAt && ::read(progress[0], &frame, sizeof frame) == sizeof frame) reported = frame;
        // Vary where in its frame the writer is caught.
        ::usleep(static_cast<useconds_t>(round * 150));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // The writer's loop has no normal end, so anything but death by signal means it left
        // through one of its exit codes: 3 for an exception, 4 for a failed commit, 5 for a failed
        // report.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << status;
        // Frames reported after the kill order was given count too.
        while (::read(progress[0], &frame, sizeof frame) == sizeof frame) reported = frame;
        ::close(progress[0]);

        LogCapture capture;
        auto store = Open();
        EXPECT_EQ(capture.CountLevel(LogLevel::Error), 0u) << "the file was found damaged";
        const int64_t found = store->GetInt("frame");
        // Nothing reported may be lost. If 12 was the last report, the store must hold 12, or 13
        // when the kill fell between the commit of 13 and its report.
        EXPECT_GE(found, reported);
        EXPECT_LE(found, reported + 1);  // at most the one frame whose report the kill cut off
        // Every key must carry the same frame as "frame" itself; a single older or newer value
        // would mean that part of a commit was applied.
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store->GetInt("key." + std::to_string(k)), found) << "key " << k;
        ASSERT_EQ(store->GetString("text"), textOf(found));
        lastSeen = found;
    }
}

TEST_F(KeyValueStoreTest, AFailedCommitKeepsTheChangesForTheNextOne) {
    auto store = Open();
    store->SetInt("value", 1);
    ASSERT_TRUE(store->Commit());
    store->SetInt("value", 2);

    // Another connection holds the write lock, so this commit cannot happen now.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(_file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock right away; a plain BEGIN would wait until the first write
    // and leave the store free to commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture capture;
        EXPECT_FALSE(store->Commit());
        EXPECT_TRUE(capture.Contains(_file.string(), LogLevel::Error));
    }
    // The failed commit must neither drop the change nor fall back to the committed 1: reads still
    // see 2, and it still counts as pending.
    EXPECT_EQ(store->GetInt("value"), 2);
    EXPECT_TRUE(store->HasPendingChanges());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->Commit());
    // Closes the first store before the check, so the value read next comes from the file and not
    // from this object's memory.
    store.reset();
    EXPECT_EQ(Open()->GetInt("value"), 2);
}

TEST_F(KeyValueStoreTest, AnUnusableFileIsMovedAsideAndAFreshOneUsed) {
    struct Case {
        const char* name;
        // Puts an unusable file at the given path. It must have closed its own handles by the time
        // it returns, because the bytes are read for comparison right afterwards.
        std::function<void(const std::filesystem::path&)> spoil;
    };
    const Case cases[] = {
        {"not a database",
         [](const std::filesystem::path& file) { std::ofstream(file) << "these are not the pages of a database"; }},
        {"damaged pages",
         [](const std::filesystem::path& file) {
             {
                 // The inner block closes the store, which commits all the keys, before the file
                 // is reopened as raw bytes. No explicit commit is needed.
                 KeyValueStore store(file);
                 for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
             }
             // Past the first page: the file still opens as a database, its integrity check fails.
             std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
             // With pages of 4096 bytes, offset 12288 is the start of page 4, and the 16384 bytes
             // of junk cover pages 4 to 7. Opening the stream for both reading and writing keeps
             // the rest of the file, where writing alone would truncate it.
             out.seekp(4096 * 3);
             const std::string junk(4096 * 4, '\x5a');
             out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
        {"another table under our name",
         [](const std::filesystem::path& file) {
             sqlite3* db = nullptr;
             // This file is a sound database; only the columns of its table differ from the
             // store's. It covers a rejection that no page check would give.
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE kv (name TEXT, payload BLOB); INSERT INTO kv VALUES ('x', 'y')", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so leftovers are removed first; a copy moved aside by an
        // earlier case would break the count of one below.
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
            std::filesystem::remove(entry.path());
        c.spoil(_file);
        // Taken after the spoiling and before the store opens, so it is the exact content the copy
        // must have.
        const std::string before = ReadFile(_file);

        LogCapture capture;
        {
            auto store = Open();
            EXPECT_FALSE(store->HasKey("key1"));
            store->SetInt("fresh", 1);
        }
        EXPECT_TRUE(capture.Contains("moved it to", LogLevel::Error));
        EXPECT_TRUE(capture.Contains(_file.string(), LogLevel::Error));
        const auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE so that a failure prints the message rather than two whole
        // binary files.
        EXPECT_TRUE(ReadFile(aside[0]) == before) << "the unusable file must be kept as it was";
        EXPECT_EQ(Open()->GetInt("fresh"), 1);
    }
}

// A store file that lost its header is damaged, not new: before, SQLite took it for an empty database, dropped the
// log beside it and the player's progress went without a word.
TEST_F(KeyValueStoreTest, AStoreFileWithoutItsHeaderIsMovedAsideWithItsLog) {
    struct Case {
        const char* name;
        bool withLog;
        size_t keep;  // bytes of the store file left
    };
    // The sizes sit below the 100 bytes of a SQLite header, with 99 as the closest miss. Each is
    // tried with or without a log, since the log must travel with the store file.
    const Case cases[] = {
        {"empty", false, 0}, {"one byte", false, 1}, {"empty beside a log", true, 0}, {"short of a header", true, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
            std::filesystem::remove(entry.path());
        Open()->SetInt("stage", 2);
        // Stage 2 is already in the store file at this point, while stage 3 is committed only to
        // the log the dead child leaves. Losing that log would lose the newer value.
        if (c.withLog) CommitAndDie([](KeyValueStore& store) { store.SetInt("stage", 3); });
        std::filesystem::resize_file(_file, c.keep);
        // Recorded after the cut, so the copy is compared with the shortened file, not with the
        // store as it was before.
        const auto before = StoreFiles(_file);
        if (c.withLog) {
            ASSERT_FALSE(before[1].empty()) << "the fixture left no log";
        }

        LogCapture capture;
        EXPECT_FALSE(Open()->HasKey("stage"));
        const std::string line = MovedAsideLine(capture);
        EXPECT_NE(line.find("no database header"), std::string::npos) << line;
        const auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(line.find(aside[0].string()), std::string::npos) << "the line names the copy: " << line;
        EXPECT_TRUE(StoreFiles(aside[0]) == before) << "the copy must be the files as they were";
        EXPECT_TRUE(std::filesystem::exists(WithSuffix(aside[0], "-report.txt")));
    }
}

TEST_F(KeyValueStoreTest, AStoreThisProgramCreatesIsNotReported) {
    // A creation cut off by a crash leaves only its staging file behind.
    std::ofstream(WithSuffix(_file, ".new")) << "half";
    {
        // Covers a first creation with a stale staging file in the way: it must neither stop the
        // new store nor cause a warning or an error.
        LogCapture capture;
        Open()->SetInt("kept", 1);
        EXPECT_EQ(capture.CountLevel(LogLevel::Warning) + capture.CountLevel(LogLevel::Error), 0u);
    }
    EXPECT_TRUE(Aside().empty());
    EXPECT_EQ(Open()->GetInt("kept"), 1);
    // A log whose store file is gone is someone's progress too.
    CommitAndDie([](KeyValueStore& store) { store.SetInt("kept", 2); });
    // Leaves the log without its store file. This is the opposite of a first creation, where
    // neither exists, and must be reported instead of passing silently.
    std::filesystem::remove(_file);
    const std::string log = ReadFile(WithSuffix(_file, "-wal"));
    LogCapture capture;
    EXPECT_FALSE(Open()->HasKey("kept"));
    const std::string line = MovedAsideLine(capture);
    EXPECT_NE(line.find("missing beside its log"), std::string::npos) << line;
    const size_t to = line.find("moved it to ");
    ASSERT_NE(to, std::string::npos);
    // Cuts the path out of the log line: 12 is the length of "moved it to ", and the path runs to
    // the next space. With the phrase at 20 and that space at 70, it starts at 32 and has 70 - 20
    // - 12 = 38 characters. A path containing a space would be cut short.
    const std::string copy = line.substr(to + 12, line.find(' ', to + 12) - to - 12);
    // There was no store file to move, so the log under the copy's name is the evidence to
    // compare.
    EXPECT_EQ(ReadFile(copy + "-wal"), log) << line;
}

// The copy is evidence: the store file, its log and its -shm as they were, not a checkpointed store, and the report
// of what is wrong sits beside it instead of filling the error line.
TEST_F(KeyValueStoreTest, AMalformedStoreIsKeptByteForByteAndReportedInOneLine) {
    {
        KeyValueStore store(_file);
        // Enough data to spread over many pages, so that the page named in the damaged header
        // below really is in use.
        for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    // A value of the same size: its page goes to the log, the header page stays in the store file.
    CommitAndDie([](KeyValueStore& store) { store.SetString("key7", std::string(200, 'w')); });
    {
        // The header's free list now starts at a page in use: several problems, the database still opens.
        std::fstream out(_file, std::ios::in | std::ios::out | std::ios::binary);
        // In a SQLite header, bytes 32 to 39 hold two big-endian integers: the first page of the
        // free list and the number of free pages. The array therefore claims one free page,
        // starting at page 5.
        out.seekp(32);
        const char freeList[8] = {0, 0, 0, 5, 0, 0, 0, 1};
        out.write(freeList, sizeof freeList);
    }
    const auto before = StoreFiles(_file);
    // Both companions must have content, or the comparison with the copy would hold trivially for
    // them.
    ASSERT_FALSE(before[1].empty());
    ASSERT_FALSE(before[2].empty());

    LogCapture capture;
    EXPECT_FALSE(Open()->HasKey("key7"));
    const auto aside = Aside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(StoreFiles(aside[0]) == before) << "the store, its log and its -shm must be kept as they were";

    const std::string line = MovedAsideLine(capture);
    // The log entry has to stay on one line and give just the start of the findings; the full list
    // belongs in the report, which the checks below expect to have more than three line breaks.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_NE(line.find("integrity check failed: "), std::string::npos) << line;
    EXPECT_NE(line.find("more"), std::string::npos) << "how many more problems: " << line;
    EXPECT_NE(line.find("started a new one"), std::string::npos) << line;
    const std::string report = ReadFile(WithSuffix(aside[0], "-report.txt"));
    EXPECT_GT(std::count(report.begin(), report.end(), '\n'), 3) << report;
    EXPECT_NE(line.find(WithSuffix(aside[0], "-report.txt").string()), std::string::npos) << line;
}

TEST_F(KeyValueStoreTest, AFolderThatCannotBeMadeIsReportedWithItsPath) {
    // A regular file takes the place of a parent folder, so creating "sub" beneath it must fail,
    // whoever runs the test.
    std::ofstream(_folder / "a-file") << "in the way";
    const auto blocked = _folder / "a-file" / "sub" / "prefs.db";
    try {
        KeyValueStore store(blocked);
        FAIL() << "opened a store under a file";
    } catch (const KeyValueStoreError& e) {
        // The message has to name the folder that could not be made, which is the parent of the
        // store path.
        EXPECT_NE(std::string(e.what()).find((_folder / "a-file" / "sub").string()), std::string::npos) << e.what();
    }
}

TEST_F(KeyValueStoreTest, AReadOnlyFolderIsReportedWithItsPath) {
    // Root may write regardless of mode bits, so the store would open and the test would fail for
    // no fault of the code.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    const auto readOnly = _folder / "read-only";
    std::filesystem::create_directory(readOnly);
    ::chmod(readOnly.c_str(), 0555);
    try {
        KeyValueStore store(readOnly / "prefs.db");
        FAIL() << "opened a store in a read-only folder";
    } catch (const KeyValueStoreError& e) {
        EXPECT_NE(std::string(e.what()).find(readOnly.string()), std::string::npos) << e.what();
    }
    ::chmod(readOnly.c_str(), 0755);
}

TEST_F(KeyValueStoreTest, CurrentIsTheStoreSetForGameCode) {
    // Relies on no store having been left as the current one by code that ran earlier in this
    // process, since the current store is shared through static methods.
    EXPECT_FALSE(KeyValueStore::HasCurrent());
    EXPECT_THROW(KeyValueStore::Current(), std::logic_error);
    {
        auto store = Open();
        // Passes a raw pointer; the unique_ptr stays the owner, so destroying the store at the end
        // of the block is what has to clear the current one.
        KeyValueStore::SetCurrent(store.get());
        KeyValueStore::Current().SetInt("through current", 3);
        EXPECT_EQ(store->GetInt("through current"), 3);
    }
    // A destroyed store does not linger as the current one.
    EXPECT_FALSE(KeyValueStore::HasCurrent());
}

TEST(KeyValueStoreThreads, AWorkerReadingWhileTheMainThreadWritesSeesWholeValues) {
    platform::testing::TemporaryFolder folder;
    platform::KeyValueStore store(folder / "store.db");
    // Must come before the reader starts: a missing key would return the empty default, whose size
    // is not 64, and count as torn.
    store.SetString("k", std::string(64, 'a'));
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done) {
            const std::string value = store.GetString("k", "");
            // Every value written is 64 copies of one letter, so another length or a second letter
            // shows a read that mixed two writes, for example 'a's followed by 'b's.
            if (value.size() != 64 || value.find_first_not_of(value[0]) != std::string::npos) ++torn;
        }
    });
    for (int i = 0; i < 2000; ++i) {
        store.SetString("k", std::string(64, static_cast<char>('a' + i % 26)));
        // Commits 20 times over the 2000 writes, so reads overlap with commits as well as with
        // plain sets.
        if (i % 100 == 0) store.Commit();
    }
    done = true;
    // Joining comes before the result is read and before the store goes out of scope, since the
    // reader uses both by reference.
    reader.join();
    EXPECT_EQ(torn.load(), 0);
}

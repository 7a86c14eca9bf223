#pragma once
// The persistent key-value store of settings (the engine's player preferences): integers, floats and strings by key
// in one SQLite file of the data folder (WAL journal).
//
// Every value is held in memory, so a write is readable at once; the writes since the last Commit() go to the file
// together in one transaction. The host loop commits at the end of each frame and at quit, so a crash loses at most
// the last frame and never leaves a half-written value. A store file that is not a database, has lost its header or
// fails its checks is moved aside untouched with the log and -shm beside it (".corrupt-<timestamp>", "-wal",
// "-shm", and "-report.txt" with every problem found), one error line says so, and a fresh one is started; a new
// store is made whole under another name first, so one we were creating is never taken for a damaged one. Reads and
// writes may come from any thread (each call takes the store's lock); game code keeps to the main thread.
//
// Types are strict: reading a key with another type than it holds gives the default value, as for a missing key.
// Floats are kept in double precision and read as float or double.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The store file or its folder cannot be created, opened or written; the message names the path.
class KeyValueStoreError : public std::runtime_error {
public:
    KeyValueStoreError(const std::string& message, std::filesystem::path path)
        : std::runtime_error(message), _path(std::move(path)) {}
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

class KeyValueStore {
public:
    // As stored in the file's `type` column.
    enum class ValueType { Integer = 1, Real = 2, Text = 3 };

    // Opens the file, creating it and its folder when missing. Throws KeyValueStoreError when that cannot be done.
    explicit KeyValueStore(std::filesystem::path file);
    // Commits what is pending.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The store game code uses; set by the app and by test fixtures. Throws std::logic_error when none is set.
    static KeyValueStore& Current();
    static bool HasCurrent();
    // nullptr clears it. A store clears it itself when it is destroyed while current.
    static void SetCurrent(KeyValueStore* store);

    void SetInt(std::string_view key, int64_t value);
    int64_t GetInt(std::string_view key, int64_t defaultValue = 0) const;
    void SetFloat(std::string_view key, float value) { SetDouble(key, value); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetDouble(std::string_view key, double value);
    double GetDouble(std::string_view key, double defaultValue = 0.0) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    std::optional<ValueType> TypeOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the pending changes in one transaction. On failure the file keeps its last committed state, the error
    // is logged, the changes stay pending for the next commit and false is returned.
    bool Commit();
    bool HasPendingChanges() const {
        std::lock_guard lock(_mutex);
        return _cleared || !_dirty.empty();
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    using Value = std::variant<int64_t, double, std::string>;

    // Opens the file; false, with what is wrong, when it is not a usable database (the caller moves it aside).
    // Throws when the file or its folder cannot be opened at all.
    bool TryOpen(std::vector<std::string>& problems);
    // Writes an empty store file of our schema; throws KeyValueStoreError when it cannot.
    void CreateFresh();
    void Close();
    // `index` is the store's -shm as it was before the store was opened.
    void MoveAside(const std::vector<std::string>& problems, const std::optional<std::string>& index);
    void Load();
    void Prepare();
    void Set(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;
    bool Exec(const char* sql, std::string& error);

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    // Game code uses the store on the main thread, but the data cache may read it from a worker thread.
    mutable std::recursive_mutex _mutex;
    std::map<std::string, Value, std::less<>> _values;
    // Keys changed since the last commit; written from _values (deleted when absent there).
    std::set<std::string, std::less<>> _dirty;
    // DeleteAll was called since the last commit: the table is emptied before the dirty keys are written.
    bool _cleared = false;
};

}  // namespace platform

/*
 * Keeps typed values in memory under a mutex and saves them to an SQLite file when Commit() runs.
 * The constructor opens, checks and loads the file; one that proves unusable is moved aside with a
 * report and replaced, while one that is locked, read-only or of a newer schema stays in place and
 * an exception is thrown. Getters and setters work on _values alone; setters note changed keys in
 * _dirty, and a full wipe in _cleared. Commit() writes those notes out in one transaction and
 * drops them only once it has succeeded.
 */
#include "platform/store/KeyValueStore.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/log/Log.h"

namespace platform {
namespace {

// Not owned. SetCurrent() stores it, and the destructor clears it if it still points at the store
// being destroyed.
KeyValueStore* g_current = nullptr;

// The file holds a database we cannot use: moved aside and replaced, never written over. Carries every problem
// found, the first being the one that says most.
class UnusableFile : public std::runtime_error {
public:
    // The list must not be empty, since its front becomes the exception's message. The base class
    // copies that string before the list is moved into the member.
    explicit UnusableFile(std::vector<std::string> problems)
        : std::runtime_error(problems.front()), _problems(std::move(problems)) {}
    explicit UnusableFile(const std::string& problem) : UnusableFile(std::vector<std::string>{problem}) {}
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    std::vector<std::string> _problems;
};

bool IsCorruption(int rc) {
    // Extended result codes keep the primary code in the low byte, so SQLITE_CORRUPT_VTAB, 267,
    // masks to 11, which is SQLITE_CORRUPT. Without the mask such variants would pass for ordinary
    // errors and the file would not be replaced.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Written to the file as user_version. TryOpen() refuses a higher number and raises a lower one to
// this.
constexpr int kSchemaVersion = 1;

// Load() reads the columns by their position in this list. TryOpen() also prepares it to test the
// table's layout, so both uses change together.
constexpr const char* kSelectAll = "SELECT key, type, int_value, real_value, text_value FROM kv";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " int_value INTEGER,"
    " real_value REAL,"
    " text_value TEXT"
    ") WITHOUT ROWID";

// A database file opens with a 100-byte header; a store file shorter than that has lost it.
constexpr uintmax_t kHeaderSize = 100;

// The files of one store: the database and the journal files SQLite keeps beside it under the same name.
constexpr const char* kCompanions[] = {"", "-wal", "-shm"};
// Beside a store moved aside: what was wrong with it, in full.
constexpr const char* kReportSuffix = "-report.txt";

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

// The store holds the player's data and the session: readable by its owner only. SQLite makes its journal files with
// the database file's permissions, so the file is made owner-only before SQLite first opens it.
void MakeOwnerOnlyFile(const std::filesystem::path& path) {
    // The mode counts only when the call creates the file; one that exists keeps its permissions.
    // CreateFresh() therefore removes any leftover before calling this.
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

// A store made before the files were owner-only is narrowed when it is opened.
void NarrowToOwner(const std::filesystem::path& path) {
    for (const char* companion : kCompanions) {
        std::error_code ec;
        const std::filesystem::path file = WithSuffix(path, companion);
        // Looks at the entry itself, so a symbolic link is skipped and its target's permissions
        // are not changed. Companions that do not exist are skipped here too.
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) continue;
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, ec);
    }
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // Does not follow links, so a link whose target is gone still counts as a name in use.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Nothing to read and an empty file are different answers: nullopt for the first, an empty
    // string for the second. MoveAside() writes a -shm copy only when there was one.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteWhole(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closed before the state is tested, because buffered bytes may fail only when they are
    // flushed. A file that could not be opened also ends up false here.
    out.close();
    return static_cast<bool>(out);
}

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // UTC, to the second. Two calls within one second give the same text, so MoveAside() still has
    // to look for a free name.
    return fmt::format("{:%Y%m%dT%H%M%S}Z", fmt::gmtime(now));
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : _path(std::move(file)) {
    std::filesystem::path folder = _path.parent_path();
    // A bare file name has an empty parent path, which stands for the current folder.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        throw KeyValueStoreError(fmt::format("cannot create the folder {} of the key-value store: {}", folder.string(),
                                             ec ? ec.message() : "not a directory"),
                                 folder);
    }
    // Judged by what was there before SQLite touches anything: it takes a file without a header for an empty
    // database (and drops the log beside it), and it rebuilds the -shm of a store it opens first.
    std::vector<std::string> problems;
    const std::optional<std::string> index = ReadWhole(WithSuffix(_path, "-shm"));
    if (!Exists(_path)) {
        // With neither file nor log, this is simply a first start and problems stays empty. A log
        // without its store means data was lost, so the log is kept aside for the report and does
        // not end up beside the fresh file.
        if (Exists(WithSuffix(_path, "-wal"))) problems.push_back("the store file is missing beside its log");
    } else {
        std::error_code ec;
        const uintmax_t size = std::filesystem::file_size(_path, ec);
        if (!ec && size < kHeaderSize) {
            // TryOpen() is skipped on purpose: SQLite would accept a file of 0 bytes as a valid
            // empty database, and the loss would go unnoticed.
            problems.push_back(fmt::format("the file holds no database header ({} bytes)", size));
        } else if (TryOpen(problems)) {
            return;
        }
    }
    // Must come before CreateFresh(), whose rename would otherwise replace the damaged file. If
    // moving fails, this throws and no new store is made.
    if (!problems.empty()) MoveAside(problems, index);
    CreateFresh();
    problems.clear();
    // The fresh file goes through the same checks as an old one, and this call also sets up the
    // connection and its statements. A second failure is final, so there is no loop of
    // replacements.
    if (!TryOpen(problems)) {
        throw KeyValueStoreError(
            fmt::format("cannot start a fresh key-value store {}: {}", _path.string(), problems.front()), _path);
    }
}

KeyValueStore::~KeyValueStore() {
    // Has to run while the connection is open. The result is not used: a failed write is logged by
    // Commit() and the destruction goes on.
    Commit();
    // Another store may have been made current since, and that one must stay.
    if (g_current == this) g_current = nullptr;
    Close();
}

KeyValueStore& KeyValueStore::Current() {
    if (!g_current) throw std::logic_error("no key-value store is set (KeyValueStore::SetCurrent)");
    return *g_current;
}

bool KeyValueStore::HasCurrent() {
    return g_current != nullptr;
}

void KeyValueStore::SetCurrent(KeyValueStore* store) {
    // Takes no ownership: the store must outlive its use through Current(). Null unsets it, after
    // which Current() throws.
    g_current = store;
}

void KeyValueStore::CreateFresh() {
    // Made whole under another name and renamed into place, so the store file, once there, always holds a header.
    const std::filesystem::path staging = WithSuffix(_path, ".new");
    std::error_code ec;
    // A journal left by an interrupted creation would be taken by SQLite as belonging to the new
    // staging file and rolled back into it.
    std::filesystem::remove(WithSuffix(staging, "-journal"), ec);
    std::filesystem::remove(staging, ec);
    MakeOwnerOnlyFile(staging);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(staging.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // The synchronous setting comes before BEGIN because SQLite does not change it inside a
        // transaction. Table and version number are committed together, so neither is there
        // without the other.
        const std::string schema = fmt::format("PRAGMA synchronous=FULL; BEGIN; {}; PRAGMA user_version={}; COMMIT",
                                               kCreateTable, kSchemaVersion);
        rc = sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr);
    }
    // Copied before the close, since the text belongs to the connection. SQLite may fail to open
    // without giving a handle, hence the text for the bare code.
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (sqlite3_close(db) != SQLITE_OK && rc == SQLITE_OK) rc = SQLITE_ERROR;
    // Only after a clean close, so no open connection or journal still refers to the staging name.
    // Both names are in one folder, which keeps this a plain rename.
    if (rc == SQLITE_OK) std::filesystem::rename(staging, _path, ec);
    if (rc != SQLITE_OK || ec) {
        std::filesystem::remove(staging, ec);
        throw KeyValueStoreError(fmt::format("cannot create the key-value store {}: {}", _path.string(),
                                             rc != SQLITE_OK ? message : ec.message()),
                                 _path);
    }
}

// Returns true with the store loaded and ready to write, or false with problems filled when the
// file should be replaced. Other failures leave as KeyValueStoreError. In both failing cases the
// connection is closed.
bool KeyValueStore::TryOpen(std::vector<std::string>& problems) {
    const std::string path = _path.string();
    NarrowToOwner(_path);
    // Opened without the CREATE flag, so a file that has vanished since the check is an error and
    // not a new, empty database.
    int rc = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr);
    auto fail = [&](int code, const std::string& what) {
        // Built before Close(), which ends the connection that owns the text. The code then
        // decides the outcome: corruption leads to a replacement, anything else reaches the
        // caller.
        std::string message = fmt::format("{}: {}", what, _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code));
        Close();
        if (IsCorruption(code)) throw UnusableFile(message);
        throw KeyValueStoreError(fmt::format("cannot open the key-value store {}: {}", path, message), _path);
    };
    try {
        if (rc != SQLITE_OK) fail(rc, "open");
        sqlite3_extended_result_codes(_db, 1);
        // Until the file has passed its checks, closing it must not merge its log into it.
        sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Waits up to 2000 milliseconds for another connection's lock before a call gives up as
        // busy.
        sqlite3_busy_timeout(_db, 2000);
        if (sqlite3_db_readonly(_db, "main") == 1) {
            Close();
            throw KeyValueStoreError(fmt::format("the key-value store {} is not writable", path), _path);
        }

        // Reading the whole file once finds both a file that is not a database and damaged pages.
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(_db, "PRAGMA integrity_check", -1, &check, nullptr);
        if (rc != SQLITE_OK) fail(rc, "integrity check");
        std::vector<std::string> report;
        while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            // A row can hold several problems, one a line, under a heading that names the database.
            std::istringstream lines(text ? text : "");
            for (std::string line; std::getline(lines, line);) {
                // The heading is no problem in itself; counting it would put it at the front,
                // where the log message takes its summary from.
                if (!line.empty() && line.rfind("*** in database", 0) != 0) report.push_back(line);
            }
        }
        sqlite3_finalize(check);
        if (rc != SQLITE_DONE) fail(rc, "integrity check");
        // An empty answer is not a pass: this entry differs from "ok" and so makes the file
        // unusable.
        if (report.empty()) report.push_back("no verdict");
        if (report.size() != 1 || report.front() != "ok") {
            // The front entry becomes the exception's message and the summary in the log, so it
            // alone says which check failed.
            report.front() = "integrity check failed: " + report.front();
            Close();
            throw UnusableFile(std::move(report));
        }

        sqlite3_stmt* version = nullptr;
        rc = sqlite3_prepare_v2(_db, "PRAGMA user_version", -1, &version, nullptr);
        if (rc != SQLITE_OK) fail(rc, "schema version");
        int fileVersion = sqlite3_step(version) == SQLITE_ROW ? sqlite3_column_int(version, 0) : 0;
        sqlite3_finalize(version);
        if (fileVersion > kSchemaVersion) {
            Close();
            // Not an UnusableFile: the data is sound, only unknown to this version, so it must not
            // be moved aside.
            throw KeyValueStoreError(
                fmt::format("the key-value store {} was written by a newer version (schema {})", path, fileVersion),
                _path);
        }

        // A table of another shape under our name is someone else's data: checked before anything is written.
        sqlite3_stmt* probe = nullptr;
        rc = sqlite3_prepare_v2(_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'kv'", -1, &probe,
                                nullptr);
        if (rc != SQLITE_OK) fail(rc, "schema");
        rc = sqlite3_step(probe);
        sqlite3_finalize(probe);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(rc, "schema");
        const bool hasTable = rc == SQLITE_ROW;
        if (hasTable) {
            // Preparing is enough to resolve the column names, so a missing column shows up here
            // without reading a row.
            rc = sqlite3_prepare_v2(_db, kSelectAll, -1, &probe, nullptr);
            std::string message = sqlite3_errmsg(_db);
            sqlite3_finalize(probe);
            if (rc != SQLITE_OK) {
                Close();
                throw UnusableFile("the table kv has another layout: " + message);
            }
            // Read before anything is written, so a table that cannot be read is moved aside as it was.
            Load();
        }

        // journal_mode answers with the mode it ended in; anything but "wal" means the file system refused it.
        sqlite3_stmt* journal = nullptr;
        rc = sqlite3_prepare_v2(_db, "PRAGMA journal_mode=WAL", -1, &journal, nullptr);
        if (rc != SQLITE_OK) fail(rc, "journal mode");
        rc = sqlite3_step(journal);
        const auto* modeText = rc == SQLITE_ROW ? sqlite3_column_text(journal, 0) : nullptr;
        std::string mode = modeText ? reinterpret_cast<const char*>(modeText) : "";
        sqlite3_finalize(journal);
        if (rc != SQLITE_ROW) fail(rc, "journal mode");
        // Only a warning, as transactions work in the other mode too.
        if (mode != "wal") Log::Warningf("the key-value store {} runs in journal mode {}, not wal", path, mode);

        // FULL: a commit reaches the disk before Commit() returns, so even a power cut loses at most the last frame.
        rc = sqlite3_exec(_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(rc, "synchronous mode");
        rc = sqlite3_exec(_db, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(rc, "create table");
        // A database that was never stamped reads as 0, so it is raised to 1 here, after the table
        // is known to exist.
        if (fileVersion < kSchemaVersion) {
            rc = sqlite3_exec(_db, fmt::format("PRAGMA user_version={}", kSchemaVersion).c_str(), nullptr, nullptr,
                              nullptr);
            if (rc != SQLITE_OK) fail(rc, "schema version");
        }
        // The checks are passed, so closing may merge the log into the file again. Up to here a
        // close leaves the log as found, for MoveAside() to keep.
        sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // Comes last because the statements name the table kv, which may have been created only a
        // few lines above.
        Prepare();
    } catch (const UnusableFile& e) {
        // Several paths have closed already; Close() nulls its pointers, so a second call does
        // nothing.
        Close();
        problems = e.Problems();
        return false;
    } catch (...) {
        Close();
        throw;
    }
    return true;
}

void KeyValueStore::Load() {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(_db, kSelectAll, -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = sqlite3_errmsg(_db);
        if (IsCorruption(rc)) throw UnusableFile(message);
        throw KeyValueStoreError(fmt::format("cannot read the key-value store {}: {}", _path.string(), message), _path);
    }
    // An earlier attempt on a damaged file may have read some rows before failing; they must not
    // show up in the fresh store.
    _values.clear();
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The length comes from SQLite and not from a terminator, so a key with a zero byte inside
        // is read whole. The text is fetched first, as the byte count refers to that form.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        // The numbers of ValueType are stored in the file, so changing them would make existing
        // rows read as another type.
        switch (static_cast<ValueType>(sqlite3_column_int(select, 1))) {
            case ValueType::Integer:
                _values.emplace(std::move(key), sqlite3_column_int64(select, 2));
                break;
            case ValueType::Real:
                // SQLite keeps a NaN as NULL.
                _values.emplace(std::move(key), sqlite3_column_type(select, 3) == SQLITE_NULL
                                                    ? std::numeric_limits<double>::quiet_NaN()
                                                    : sqlite3_column_double(select, 3));
                break;
            case ValueType::Text: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 4));
                _values.emplace(std::move(key),
                                std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 4))));
                break;
            }
            // The row stays in the file but not in _values, so getters return their default for
            // it. Setting or deleting the key, or DeleteAll(), replaces or removes it at the next
            // commit.
            default:
                Log::Warningf("the key-value store {} holds key \"{}\" of unknown type {}; it is left as it is",
                              _path.string(), key, sqlite3_column_int(select, 1));
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        std::string message = sqlite3_errmsg(_db);
        if (IsCorruption(rc)) throw UnusableFile(message);
        throw KeyValueStoreError(fmt::format("cannot read the key-value store {}: {}", _path.string(), message), _path);
    }
}

void KeyValueStore::Prepare() {
    // The parameter numbers match the bindings in Commit(). One statement serves new and existing
    // keys, since a row with the same key is replaced.
    int rc = sqlite3_prepare_v2(
        _db, "INSERT OR REPLACE INTO kv (key, type, int_value, real_value, text_value) VALUES (?1, ?2, ?3, ?4, ?5)", -1,
        &_upsert, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(_db, "DELETE FROM kv WHERE key = ?1", -1, &_delete, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = sqlite3_errmsg(_db);
        throw KeyValueStoreError(fmt::format("cannot prepare the key-value store {}: {}", _path.string(), message),
                                 _path);
    }
}

void KeyValueStore::Close() {
    // Statements go before their connection, as sqlite3_close_v2 keeps a connection alive until
    // its last statement is finalized. Finalizing null does nothing, so this also works after a
    // partial open.
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    _upsert = _delete = nullptr;
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

void KeyValueStore::MoveAside(const std::vector<std::string>& problems, const std::optional<std::string>& index) {
    const std::string stamp = Timestamp();
    std::filesystem::path aside;
    for (int attempt = 1;; ++attempt) {
        // The first try has no number, the next ends in "-2". A name counts as free only if none
        // of the files or the report exists under it, so an earlier copy is not overwritten.
        aside = WithSuffix(_path, ".corrupt-" + stamp + (attempt > 1 ? fmt::format("-{}", attempt) : ""));
        bool taken = Exists(WithSuffix(aside, kReportSuffix));
        for (const char* companion : kCompanions) taken = taken || Exists(WithSuffix(aside, companion));
        if (!taken) break;
    }
    auto fail = [&](const std::string& reason) {
        throw KeyValueStoreError(fmt::format("the key-value store {} is unusable ({}) and cannot be moved aside: {}",
                                             _path.string(), problems.front(), reason),
                                 _path);
    };
    // The store file and its log go as they are, under the names SQLite expects beside the moved file, so the copy
    // still opens with its log. The -shm that is there now is the one SQLite rebuilt while checking: the copy gets
    // the bytes it had before, and the rebuilt one goes.
    for (const char* companion : {"", "-wal"}) {
        const std::filesystem::path from = WithSuffix(_path, companion);
        // Either file may be absent: a lone log gets here without its store, and many stores have
        // no log.
        if (!Exists(from)) continue;
        std::error_code ec;
        std::filesystem::rename(from, WithSuffix(aside, companion), ec);
        if (ec) fail(ec.message());
    }
    if (index && !WriteWhole(WithSuffix(aside, "-shm"), *index)) fail("cannot write a copy of its -shm");
    std::error_code ignored;
    std::filesystem::remove(WithSuffix(_path, "-shm"), ignored);

    const std::filesystem::path report = WithSuffix(aside, kReportSuffix);
    std::string text = fmt::format("The key-value store {} failed its checks at {} and was moved to {}.\n",
                                   _path.string(), stamp, aside.string());
    for (const std::string& problem : problems) text += problem + "\n";
    // A report that cannot be written does not stop the start; the log line below says so instead.
    const bool reported = WriteWhole(report, text);
    const std::string more = problems.size() > 1 ? fmt::format(", and {} more", problems.size() - 1) : "";
    Log::Errorf("the key-value store {} is unusable ({}{}); moved it to {} and started a new one; {}", _path.string(),
                problems.front(), more, aside.string(),
                reported ? "the full report is in " + report.string() : "the report could not be written");
}

// Callers hold _mutex, and the pointer is good only while they do, since a later change may
// replace or remove the value.
const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void KeyValueStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        // An equal value leaves nothing to commit. The type counts as well: integer 1 and real 1.0
        // differ, so the change is stored. A NaN equals nothing, itself included, so setting it
        // again marks the key again.
        if (it->second == value) return;
        it->second = std::move(value);
    }
    // Notes the key and not the value. Commit() looks the value up when it runs, so values
    // replaced in between do not reach the file.
    _dirty.emplace(key);
}

void KeyValueStore::SetInt(std::string_view key, int64_t value) {
    Set(key, value);
}

void KeyValueStore::SetDouble(std::string_view key, double value) {
    Set(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

int64_t KeyValueStore::GetInt(std::string_view key, int64_t defaultValue) const {
    std::lock_guard lock(_mutex);
    const Value* value = Find(key);
    // No conversion between types: a key holding the real 2.0 gives the default here, just like a
    // missing one. The other getters work the same way.
    const auto* number = value ? std::get_if<int64_t>(value) : nullptr;
    return number ? *number : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(_mutex);
    const Value* value = Find(key);
    const auto* number = value ? std::get_if<double>(value) : nullptr;
    // Reals are held as double and narrowed only on reading, so a number set by SetDouble() may
    // lose digits here.
    return number ? static_cast<float>(*number) : defaultValue;
}

double KeyValueStore::GetDouble(std::string_view key, double defaultValue) const {
    std::lock_guard lock(_mutex);
    const Value* value = Find(key);
    const auto* number = value ? std::get_if<double>(value) : nullptr;
    return number ? *number : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(_mutex);
    const Value* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    // Returned as a copy made under the lock, so a later change to the key does not touch what the
    // caller holds.
    return text ? *text : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return Find(key) != nullptr;
}

std::optional<KeyValueStore::ValueType> KeyValueStore::TypeOf(std::string_view key) const {
    std::lock_guard lock(_mutex);
    const Value* value = Find(key);
    if (!value) return std::nullopt;
    // The cases follow the order of the alternatives in Value. The result is written to the file
    // as the row's type, so the two must be kept in step.
    switch (value->index()) {
        case 0:
            return ValueType::Integer;
        case 1:
            return ValueType::Real;
        default:
            return ValueType::Text;
    }
}

void KeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
    // Marked even when unknown here: the file may hold a row of a type this version skipped on load.
    _dirty.emplace(key);
}

void KeyValueStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
    // Earlier changes no longer matter once all rows go. Keys set after this are noted anew and
    // written after the wipe: DeleteAll() then SetInt("a", 1) leaves only the row "a".
    _dirty.clear();
    _cleared = true;
}

bool KeyValueStore::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    // SQLite does not always supply a text, so the one for the code stands in. On success error is
    // left as it was.
    error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
}

bool KeyValueStore::Commit() {
    std::lock_guard lock(_mutex);
    if (!HasPendingChanges()) return true;
    if (!_db) return false;
    std::string error;
    // Takes the write lock at once, so a store locked by someone else fails here and not halfway
    // through the rows.
    bool ok = Exec("BEGIN IMMEDIATE", error);
    // Before the loop, or it would delete the rows the loop has just written.
    if (ok && _cleared) ok = Exec("DELETE FROM kv", error);
    for (auto it = _dirty.begin(); ok && it != _dirty.end(); ++it) {
        const std::string& key = *it;
        const Value* value = Find(key);
        // A noted key without a value was deleted. Deleting a row that does not exist is no error,
        // so a key set and deleted between two commits needs no special case.
        sqlite3_stmt* statement = value ? _upsert : _delete;
        // SQLITE_STATIC makes no copy: the bytes stay in _dirty and _values, which do not change
        // before the bindings are cleared below.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            sqlite3_bind_int(statement, 2, static_cast<int>(*TypeOf(key)));
            if (const auto* number = std::get_if<int64_t>(value)) sqlite3_bind_int64(statement, 3, *number);
            if (const auto* real = std::get_if<double>(value)) sqlite3_bind_double(statement, 4, *real);
            if (const auto* text = std::get_if<std::string>(value))
                sqlite3_bind_text(statement, 5, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        }
        int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) {
            ok = false;
            error = sqlite3_errmsg(_db);
        }
        // Also done after a failed step, so the statement can be used again. Clearing matters
        // because each type binds one value column: without it, a text row could keep the integer
        // of the row before.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    if (ok) ok = Exec("COMMIT", error);
    if (!ok) {
        std::string ignored;
        // If BEGIN itself failed there is nothing to roll back, and the error from this call goes
        // unused so that the log shows the first one.
        Exec("ROLLBACK", ignored);
        Log::Errorf("cannot commit the key-value store {}: {}", _path.string(), error);
        return false;
    }
    // Reached only after COMMIT. On failure both notes stay, so the next Commit() tries the same
    // changes again.
    _dirty.clear();
    _cleared = false;
    return true;
}

}  // namespace platform

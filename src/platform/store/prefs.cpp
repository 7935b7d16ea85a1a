// The saved-settings store on SQLite. The file holds one table, prefs(key, type, value), tagged with our
// application id and a schema version so that any other database (or a future layout) is recognised and moved aside
// instead of being mixed with the game's keys. Floats are stored as their 32-bit pattern so that every value, -0.0
// and NaN payloads included, reads back bit-identical.
//
// Durability: WAL journal with synchronous=NORMAL. Every commit writes all the keys that are not yet on disk in one
// transaction (one write, a batch, or whatever earlier failures left unsaved), so once it has returned it survives
// the process being killed, and a kill before it leaves none of them; only a power cut may lose the last few.
//
// Damage and trouble are told apart: a file whose contents are wrong (another program's database, pages cut short
// or scrambled) is moved aside, but a good file that cannot be reached the usual way (a full disk, a read-only
// folder, a lock) is never touched. It is then used by this process alone, which needs no shared-memory index and
// so works on a full disk (writes fail until there is space again, and then go through), or, failing that, read
// once without locks so that the player's progress still shows.
#include "platform/store/prefs.hpp"

#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/core/assert.hpp"
#include "platform/core/diag.hpp"
#include "platform/core/utf8.hpp"

namespace sniper {
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kApplicationId = 0x534E5052;  // "SNPR"
constexpr std::int64_t kSchemaVersion = 1;
// Long enough to ride out another process's commit, short enough not to freeze a frame for long.
constexpr int kBusyTimeoutMs = 250;
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;

constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK(type IN (0, 1)),"
    " value INTEGER NOT NULL) WITHOUT ROWID;"
    "PRAGMA application_id = 1397641298;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1397641298);

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Files SQLite keeps next to the database; they belong to whichever database file carries the name.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

using ValueMap = std::map<std::string, PrefValue, std::less<>>;

Stmt prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  return Stmt(stmt);
}

// First column of the first row of a one-value query; nothing if the query fails.
std::optional<std::int64_t> queryInt(sqlite3* db, const char* sql) {
  Stmt stmt = prepare(db, sql);
  if (!stmt || sqlite3_step(stmt.get()) != SQLITE_ROW) return std::nullopt;
  return sqlite3_column_int64(stmt.get(), 0);
}

std::optional<std::string> queryText(sqlite3* db, const char* sql) {
  Stmt stmt = prepare(db, sql);
  if (!stmt || sqlite3_step(stmt.get()) != SQLITE_ROW) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
  return std::string(text ? text : "");
}

// std::bit_cast, which the browser build's C++ library lacks.
template <typename To, typename From>
To bitsOf(From from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof(to));
  return to;
}

std::int64_t encode(const PrefValue& value) {
  if (value.type == PrefValue::Type::Int) return value.i;
  return bitsOf<std::uint32_t>(value.f);
}

std::string quoted(const fs::path& path) {
  std::string text = "'";
  text += path.string();
  text += '\'';
  return text;
}

bool existsOrDangling(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
  path += suffix;
  return path;
}

// How a file is opened as the store.
enum class Access {
  Shared,     // the normal way: read and written, and readable by other programs while the game runs
  Exclusive,  // read and written by this process alone: needs no shared-memory index, so it works on a full disk
  Snapshot,   // only read, without locks or journal files: a read-only folder or file, or nothing else works
};

// The result of trying to use one file as the store.
struct Attempt {
  enum class Result {
    Ok,
    NotAStore,  // the file exists but holds something else or is damaged: move it aside and start again
    IoError,    // the file could not be read or written as asked; it may be fine, so it must not be touched
    Unusable,   // nothing to move aside (no file, or one that must not be touched): fall back to memory
  };
  Result result = Result::Unusable;
  std::string reason;
  Db db;
  Stmt upsert;
  ValueMap values;
};

Attempt failure(Attempt::Result result, std::string reason) {
  Attempt attempt;
  attempt.result = result;
  attempt.reason = std::move(reason);
  return attempt;
}

// Whether an SQLite error says that the file's contents are wrong, rather than that the file could not be reached
// (permissions, a full disk, a device error, a lock held by another program, no memory).
bool isDamage(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_ERROR:  // a fixed query that does not fit the file's tables
      return true;
    default: return false;
  }
}

Attempt failureOf(sqlite3* db, int code) {
  return failure(isDamage(code) ? Attempt::Result::NotAStore : Attempt::Result::IoError,
                 db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

// "file:" URI of a path, for the open flags that only URIs can carry.
std::string fileUri(const fs::path& path, std::string_view query) {
  std::string uri = "file:";
  for (const char c : path.string()) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789abcdef";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + "?" + std::string(query);
}

// What the integrity check says of a row of an unknown type, or of one without a type or key; such rows are the
// loader's to skip.
constexpr std::string_view kRowRuleBroken[] = {"CHECK constraint failed in prefs", "NULL value in prefs."};

bool isRowRuleBroken(std::string_view line) {
  return std::any_of(std::begin(kRowRuleBroken), std::end(kRowRuleBroken),
                     [&](std::string_view rule) { return line.starts_with(rule); });
}

// Reads every row of a validated store. Rows the game cannot have written (an unknown type, a value that is no
// integer or a float pattern wider than 32 bits, a key that is not UTF-8 text) come from a hand-edited file: they are
// skipped with one line rather than costing the player the whole store. An integer too large for 32 bits (beyond the
// 32-bit patterns earlier versions wrote for negative numbers) is held at the nearest 32-bit value, also with one line,
// rather than wrapping into a number the player never had.
bool loadValues(sqlite3* db, ValueMap& values, std::string& error, int& code) {
  Stmt select = prepare(db, "SELECT key, type, value FROM prefs");
  if (!select) {
    error = sqlite3_errmsg(db);
    code = sqlite3_extended_errcode(db);
    return false;
  }
  int skipped = 0;
  int unnamed = 0;
  int held = 0;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    const int keyBytes = sqlite3_column_bytes(select.get(), 0);
    const bool typed = sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER &&
                       sqlite3_column_type(select.get(), 2) == SQLITE_INTEGER;
    const std::int64_t type = sqlite3_column_int64(select.get(), 1);
    const std::int64_t raw = sqlite3_column_int64(select.get(), 2);
    const bool isFloat = type == kTypeFloat;
    if (!key || !typed || (type != kTypeInt && !isFloat) ||
        (isFloat && (raw < 0 || raw > std::numeric_limits<std::uint32_t>::max()))) {
      ++skipped;
      continue;
    }
    // Every key the game writes is plain text; one that is not could never be read by name, and would break the
    // JSON of the dump and of recordings, which list every key.
    const std::string_view name(key, static_cast<std::size_t>(keyBytes));
    if (!isUtf8(name)) {
      ++unnamed;
      continue;
    }
    PrefValue value{isFloat ? PrefValue::Type::Float : PrefValue::Type::Int};
    if (isFloat) {
      value.f = bitsOf<float>(static_cast<std::uint32_t>(raw));
    } else if (raw > std::numeric_limits<std::int32_t>::max() && raw <= std::numeric_limits<std::uint32_t>::max()) {
      // Earlier versions of the game wrote a negative number as its 32-bit pattern.
      value.i = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    } else {
      const std::int64_t clamped = std::clamp<std::int64_t>(raw, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max());
      if (clamped != raw) ++held;
      value.i = static_cast<std::int32_t>(clamped);
    }
    values.insert_or_assign(std::string(name), value);
  }
  if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(db);
    code = sqlite3_extended_errcode(db);
    return false;
  }
  if (skipped > 0) diag("STORE", "ignored " + std::to_string(skipped) + " entries of unknown type in the store");
  if (unnamed > 0) diag("STORE", "ignored " + std::to_string(unnamed) + " entries whose keys are not UTF-8 text");
  if (held > 0) {
    diag("STORE", "held " + std::to_string(held) + " numbers too large for 32 bits at the nearest 32-bit value");
  }
  return true;
}

Attempt tryOpen(const fs::path& file, Access access) {
  using Result = Attempt::Result;
  std::error_code ec;
  const bool existed = existsOrDangling(file);
  if (existed && !fs::is_regular_file(file, ec)) return failure(Result::Unusable, "not a regular file");
  if (!existed && access != Access::Shared) return failure(Result::Unusable, "no such file");

  sqlite3* raw = nullptr;
  int openRc;
  if (access == Access::Snapshot) {
    // immutable: no locks, no WAL index, nothing written next to the file.
    openRc =
        sqlite3_open_v2(fileUri(file, "immutable=1").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  } else {
    openRc = sqlite3_open_v2(file.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | (access == Access::Shared ? SQLITE_OPEN_CREATE : 0), nullptr);
  }
  Db db(raw);
  if (openRc != SQLITE_OK) {
    // Not being able to create a file is no reason to look for one to move aside.
    if (!existed) return failure(Result::Unusable, db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(openRc));
    return failureOf(db.get(), db ? sqlite3_extended_errcode(db.get()) : openRc);
  }
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  // Until the file has proved to be a store, closing it must not checkpoint a WAL into it: a bad file is kept as it
  // was, next to its WAL, for whoever wants to look at it.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Set before the first read, so that a WAL is read without the shared-memory index, which a full disk cannot hold.
  if (access == Access::Exclusive) sqlite3_exec(db.get(), "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);

  const auto appId = queryInt(db.get(), "PRAGMA application_id");
  const auto version = queryInt(db.get(), "PRAGMA user_version");
  const auto objects = queryInt(db.get(), "SELECT count(*) FROM sqlite_schema");
  if (!appId || !version || !objects) {
    if (!existed) return failure(Result::Unusable, sqlite3_errmsg(db.get()));
    return failureOf(db.get(), sqlite3_extended_errcode(db.get()));
  }

  if (*appId == 0 && *version == 0 && *objects == 0) {
    if (access != Access::Shared) return failure(Result::Unusable, "an empty file");
    // A new or empty file: lay out the schema.
    if (sqlite3_exec(db.get(), kCreateSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
      std::string reason = sqlite3_errmsg(db.get());
      sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      return failure(Result::Unusable, reason);
    }
  } else if (*appId != kApplicationId) {
    return failure(Result::NotAStore, "a database of another program");
  } else if (*version != kSchemaVersion) {
    return failure(Result::NotAStore, "unknown schema version " + std::to_string(*version));
  } else {
    // A file cut short or with damaged pages can still answer the queries above (missing pages read as zeros), so
    // every page is checked before a single value is trusted. Rows of an unknown type break the table's rule on
    // types, which the check reports too; they are whole rows the loader skips, not damage.
    Stmt check = prepare(db.get(), "PRAGMA quick_check");
    if (!check) return failureOf(db.get(), sqlite3_extended_errcode(db.get()));
    int rc;
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
      const std::string_view line = text ? text : "";
      if (line != "ok" && !isRowRuleBroken(line)) {
        return failure(Result::NotAStore, "damaged: " + std::string(line));
      }
    }
    if (rc != SQLITE_DONE) return failureOf(db.get(), sqlite3_extended_errcode(db.get()));
  }

  Attempt attempt;
  std::string error;
  int code = SQLITE_OK;
  if (!loadValues(db.get(), attempt.values, error, code)) return failureOf(db.get(), code);
  if (access != Access::Snapshot) {
    attempt.upsert = prepare(db.get(), kUpsert);
    if (!attempt.upsert) return failureOf(db.get(), sqlite3_extended_errcode(db.get()));
  }

  if (access == Access::Shared) {
    // WAL keeps a commit to a few appends; where it is unavailable the rollback journal needs FULL to stay safe.
    const auto mode = queryText(db.get(), "PRAGMA journal_mode = WAL");
    sqlite3_exec(db.get(), mode == "wal" ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL", nullptr,
                 nullptr, nullptr);
  } else if (access == Access::Exclusive) {
    sqlite3_exec(db.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  }

  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  attempt.result = Result::Ok;
  attempt.db = std::move(db);
  return attempt;
}

// Renames a bad store to "<file>.corrupt-<unix time>[-n]", never replacing an earlier backup. Its journal files go
// with it: left behind, SQLite would replay them into the fresh store.
std::optional<fs::path> moveAside(const fs::path& file, std::string& error) {
  const std::string stamp = ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  for (int n = 0; n < 1000; ++n) {
    const fs::path backup = withSuffix(file, n == 0 ? stamp : stamp + "-" + std::to_string(n));
    bool taken = existsOrDangling(backup);
    for (const char* suffix : kCompanionSuffixes) taken = taken || existsOrDangling(withSuffix(backup, suffix));
    if (taken) continue;

    std::error_code ec;
    fs::rename(file, backup, ec);
    if (ec) {
      error = ec.message();
      return std::nullopt;
    }
    for (const char* suffix : kCompanionSuffixes) {
      const fs::path companion = withSuffix(file, suffix);
      if (!existsOrDangling(companion)) continue;
      fs::rename(companion, withSuffix(backup, suffix), ec);
      if (ec) fs::remove(companion, ec);
    }
    return backup;
  }
  error = "too many earlier backups";
  return std::nullopt;
}

// Test hook: with SNIPER_KILL_BEFORE_STORE_WRITE=N the process kills itself (SIGKILL) just before the Nth row or
// commit it would write to a store file, so that tests can stop the real program at every write of an action.
void killPoint() {
  static const long target = [] {
    const char* text = std::getenv("SNIPER_KILL_BEFORE_STORE_WRITE");
    return text ? std::strtol(text, nullptr, 10) : 0L;
  }();
  static long writes = 0;
  if (target > 0 && ++writes == target) raise(SIGKILL);
}

void rollback(sqlite3* db) {
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

fs::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute()) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
    return found->pw_dir;
  }
  std::error_code ec;
  return fs::current_path(ec);
}

}  // namespace

std::unique_ptr<Prefs> Prefs::open(const fs::path& file) {
  using Result = Attempt::Result;
  std::unique_ptr<Prefs> prefs(new Prefs());
  prefs->keeps_ = true;
  std::error_code ec;
  // A failure here shows up, with a better message, when SQLite tries to create the file.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

  Attempt attempt = tryOpen(file, Access::Shared);
  if (attempt.result == Result::IoError) {
    // The file may hold good progress that cannot be reached the normal way: a full disk, a read-only folder, a
    // lock. It is kept as it is, and read by whatever way still works.
    const std::string reason = attempt.reason;
    attempt = tryOpen(file, Access::Exclusive);
    if (attempt.result != Result::Ok && attempt.result != Result::NotAStore) {
      Attempt snapshot = tryOpen(file, Access::Snapshot);
      if (snapshot.result == Result::Ok) {
        diag("STORE", "cannot write to " + quoted(file) + " (" + reason +
                          "); its settings are read from it and changes are kept in memory for this run");
        prefs->path_ = file;
        prefs->values_ = std::move(snapshot.values);
        return prefs;
      }
      diag("STORE", "cannot read " + quoted(file) + " (" + reason +
                        "); the file is left as it is and settings are kept in memory for this run");
      return prefs;
    }
  }
  if (attempt.result == Result::NotAStore) {
    std::string error;
    const auto backup = moveAside(file, error);
    if (!backup) {
      diag("STORE", quoted(file) + " is not a valid settings store (" + attempt.reason +
                        ") and could not be moved aside (" + error + "); settings are kept in memory for this run");
      return prefs;
    }
    diag("STORE", quoted(file) + " is not a valid settings store (" + attempt.reason + "); moved it to " +
                      quoted(*backup) + " and started a fresh store");
    attempt = tryOpen(file, Access::Shared);
  }
  if (attempt.result != Result::Ok) {
    diag("STORE", "cannot use " + quoted(file) + " (" + attempt.reason + "); settings are kept in memory for this run");
    return prefs;
  }

  prefs->path_ = file;
  prefs->db_ = attempt.db.release();
  prefs->upsert_ = attempt.upsert.release();
  prefs->values_ = std::move(attempt.values);
  return prefs;
}

std::unique_ptr<Prefs> Prefs::inMemory() { return std::unique_ptr<Prefs>(new Prefs()); }

Prefs::~Prefs() {
  if (db_) commitUnsaved(nullptr);
  sqlite3_finalize(upsert_);
  sqlite3_close_v2(db_);
}

std::int32_t Prefs::getInt(std::string_view key) const {
  const auto it = values_.find(key);
  return it != values_.end() && it->second.type == PrefValue::Type::Int ? it->second.i : 0;
}

float Prefs::getFloat(std::string_view key) const {
  const auto it = values_.find(key);
  return it != values_.end() && it->second.type == PrefValue::Type::Float ? it->second.f : 0.0f;
}

bool Prefs::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::setInt(std::string_view key, std::int32_t v) { set(key, PrefValue{PrefValue::Type::Int, v, 0.0f}); }

void Prefs::setFloat(std::string_view key, float v) { set(key, PrefValue{PrefValue::Type::Float, 0, v}); }

void Prefs::set(std::string_view key, PrefValue value) {
  const auto it = values_.insert_or_assign(std::string(key), value).first;
  if (!keeps_) return;
  unsaved_.insert(it->first);
  if (batchDepth_ == 0) save();
}

void Prefs::beginBatch() { ++batchDepth_; }

void Prefs::endBatch() {
  SNIPER_ASSERT(batchDepth_ > 0, "a batch of saved settings ended that never began");
  if (--batchDepth_ == 0) save();
}

void Prefs::save() {
  if (!db_) return;
  std::string error;
  if (commitUnsaved(&error)) {
    writeFailing_ = false;
    return;
  }
  if (!writeFailing_) {
    diag("STORE", "cannot write to " + quoted(path_) + " (" + error +
                      "); changes are kept in memory and saved with the next write that succeeds");
    writeFailing_ = true;
  }
}

bool Prefs::commitUnsaved(std::string* error) {
  if (unsaved_.empty()) return true;
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    if (error) *error = sqlite3_errmsg(db_);
    rollback(db_);
    return false;
  }
  for (const std::string& key : unsaved_) {
    killPoint();
    if (!writeRow(key, values_.at(key), error)) {
      rollback(db_);
      return false;
    }
  }
  killPoint();
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    if (error) *error = sqlite3_errmsg(db_);
    rollback(db_);
    return false;
  }
  unsaved_.clear();
#ifdef __EMSCRIPTEN__
  // In the browser the file lives in memory until the page copies it to its own storage (IndexedDB).
  // clang-format off
  EM_ASM({ if (typeof window !== "undefined" && window.sniperSaveSync) window.sniperSaveSync(); });
  // clang-format on
#endif
  return true;
}

bool Prefs::writeRow(const std::string& key, const PrefValue& value, std::string* error) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, value.type == PrefValue::Type::Int ? kTypeInt : kTypeFloat);
  sqlite3_bind_int64(upsert_, 3, encode(value));
  const int rc = sqlite3_step(upsert_);
  if (rc != SQLITE_DONE && error) *error = sqlite3_errmsg(db_);
  sqlite3_reset(upsert_);
  return rc == SQLITE_DONE;
}

std::string Prefs::saveBeforeExit() {
  if (unsaved_.empty()) return {};
  std::string error = "the file could not be written when the game started";
  if (!db_ && !path_.empty()) {
    // Only read at the start (a lock held by another program, a read-only folder): it may take writes by now.
    Attempt attempt = tryOpen(path_, Access::Shared);
    if (attempt.result == Attempt::Result::Ok) {
      db_ = attempt.db.release();
      upsert_ = attempt.upsert.release();
    }
  }
  if (db_ && commitUnsaved(&error)) return {};
  const std::string count = std::to_string(unsaved_.size()) + (unsaved_.size() == 1 ? " change" : " changes");
  if (path_.empty()) return count + " to the saved settings could not be saved: no settings file could be used";
  return count + " to the saved settings could not be written to " + quoted(path_) + " (" + error + ")";
}

std::vector<std::pair<std::string, PrefValue>> Prefs::entries() const { return {values_.begin(), values_.end()}; }

const fs::path& Prefs::path() const { return path_; }

fs::path defaultPrefsPath(std::string_view game) {
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    base = homeFolder() / ".local" / "share";
  }
  return base / std::string(game) / "prefs.sqlite";
}

}  // namespace sniper

// The saved-settings store on SQLite. The file holds one table, prefs(key, type, value), tagged with our
// application id and a schema version so that any other database (or a future layout) is recognised and moved aside
// instead of being mixed with the game's keys. Floats are stored as their 32-bit pattern so that every value, -0.0
// and NaN payloads included, reads back bit-identical.
//
// Durability: WAL journal with synchronous=NORMAL. Each write is its own autocommit statement, so once a write has
// returned it survives the process being killed; only a power cut may lose the last few.
#include "platform/store/prefs.hpp"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <system_error>

#include "platform/core/diag.hpp"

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

std::int64_t encode(const PrefValue& value) {
  return value.type == PrefValue::Type::Int ? value.i : std::bit_cast<std::uint32_t>(value.f);
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

bool existsOrDangling(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
  path += suffix;
  return path;
}

// The result of trying to use one file as the store.
struct Attempt {
  enum class Result {
    Ok,
    NotAStore,  // the file exists but holds something else: move it aside and start again
    Unusable,   // nothing to move aside (or it must not be touched): fall back to memory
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

// Reads every row of a validated store. Rows of an unknown type cannot be written by the game; if a hand-edited
// file has some they are skipped with one line rather than costing the player the whole store.
bool loadValues(sqlite3* db, ValueMap& values, std::string& error) {
  Stmt select = prepare(db, "SELECT key, type, value FROM prefs");
  if (!select) {
    error = sqlite3_errmsg(db);
    return false;
  }
  int skipped = 0;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    const int keyBytes = sqlite3_column_bytes(select.get(), 0);
    const int type = sqlite3_column_int(select.get(), 1);
    const std::int64_t raw = sqlite3_column_int64(select.get(), 2);
    if (!key || (type != kTypeInt && type != kTypeFloat)) {
      ++skipped;
      continue;
    }
    PrefValue value{type == kTypeInt ? PrefValue::Type::Int : PrefValue::Type::Float};
    if (value.type == PrefValue::Type::Int) {
      value.i = static_cast<std::int32_t>(raw);
    } else {
      value.f = std::bit_cast<float>(static_cast<std::uint32_t>(raw));
    }
    values.insert_or_assign(std::string(key, static_cast<std::size_t>(keyBytes)), value);
  }
  if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(db);
    return false;
  }
  if (skipped > 0) diag("STORE", "ignored " + std::to_string(skipped) + " entries of unknown type in the store");
  return true;
}

Attempt tryOpen(const fs::path& file) {
  using Result = Attempt::Result;
  std::error_code ec;
  const bool existed = existsOrDangling(file);
  if (existed && !fs::is_regular_file(file, ec)) return failure(Result::Unusable, "not a regular file");
  // Something that is there but cannot be read as a store is moved aside; nothing being there means we cannot create.
  const Result unreadable = existed ? Result::NotAStore : Result::Unusable;

  sqlite3* raw = nullptr;
  const int openRc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);
  if (openRc != SQLITE_OK) return failure(unreadable, db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(openRc));
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  // Until the file has proved to be a store, closing it must not checkpoint a WAL into it: a bad file is kept as it
  // was, next to its WAL, for whoever wants to look at it.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  const auto appId = queryInt(db.get(), "PRAGMA application_id");
  const auto version = queryInt(db.get(), "PRAGMA user_version");
  const auto objects = queryInt(db.get(), "SELECT count(*) FROM sqlite_schema");
  if (!appId || !version || !objects) {
    const int code = sqlite3_errcode(db.get()) & 0xff;
    // Another process holding the file is no reason to throw the player's settings away.
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
      return failure(Result::Unusable, std::string("in use by another process: ") + sqlite3_errmsg(db.get()));
    }
    return failure(unreadable, sqlite3_errmsg(db.get()));
  }

  if (*appId == 0 && *version == 0 && *objects == 0) {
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
  }

  // Reading every row walks every page of the table, which is where damage or truncation shows up.
  Attempt attempt;
  std::string error;
  if (!loadValues(db.get(), attempt.values, error)) return failure(Result::NotAStore, error);
  attempt.upsert = prepare(db.get(), kUpsert);
  if (!attempt.upsert) return failure(Result::NotAStore, sqlite3_errmsg(db.get()));

  // WAL keeps a commit to a few appends; where it is unavailable the rollback journal needs FULL to stay safe.
  const auto mode = queryText(db.get(), "PRAGMA journal_mode = WAL");
  sqlite3_exec(db.get(), mode == "wal" ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL", nullptr, nullptr,
               nullptr);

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
  std::unique_ptr<Prefs> prefs(new Prefs());
  std::error_code ec;
  // A failure here shows up, with a better message, when SQLite tries to create the file.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

  Attempt attempt = tryOpen(file);
  if (attempt.result == Attempt::Result::NotAStore) {
    std::string error;
    const auto backup = moveAside(file, error);
    if (!backup) {
      diag("STORE", quoted(file) + " is not a valid settings store (" + attempt.reason +
                        ") and could not be moved aside (" + error + "); settings are kept in memory for this run");
      return prefs;
    }
    diag("STORE", quoted(file) + " is not a valid settings store (" + attempt.reason + "); moved it to " +
                      quoted(*backup) + " and started a fresh store");
    attempt = tryOpen(file);
  }
  if (attempt.result != Attempt::Result::Ok) {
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
  if (db_) saveUnsaved();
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
  if (!db_) return;

  std::string error;
  if (!writeToDisk(it->first, value, &error)) {
    unsaved_.insert(it->first);
    if (!writeFailing_) {
      diag("STORE", "cannot write to " + quoted(path_) + " (" + error +
                        "); changes are kept in memory and saved with the next write that succeeds");
      writeFailing_ = true;
    }
    return;
  }
  writeFailing_ = false;
  unsaved_.erase(it->first);
  saveUnsaved();
}

void Prefs::saveUnsaved() {
  while (!unsaved_.empty()) {
    const auto pending = unsaved_.begin();
    if (!writeToDisk(*pending, values_.at(*pending), nullptr)) return;
    unsaved_.erase(pending);
  }
}

bool Prefs::writeToDisk(const std::string& key, const PrefValue& value, std::string* error) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, value.type == PrefValue::Type::Int ? kTypeInt : kTypeFloat);
  sqlite3_bind_int64(upsert_, 3, encode(value));
  const int rc = sqlite3_step(upsert_);
  if (rc != SQLITE_DONE && error) *error = sqlite3_errmsg(db_);
  sqlite3_reset(upsert_);
  return rc == SQLITE_DONE;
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

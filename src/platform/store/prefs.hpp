// The saved-settings store: string keys mapped to 32-bit integers or floats, kept in one SQLite file in the player's
// data folder. Everything the game remembers between runs (progress, balances, bought rifles, volumes) lives here.
//
// Reads are served from memory; a write goes to disk at once in a commit of its own, or, inside a batch, together
// with the other writes of the batch when it ends, so a game that is killed keeps every write and every batch that
// had returned, and never half a batch. A damaged or foreign file is moved aside and a fresh store started; a good
// file that cannot be written is kept and still read; and if the disk cannot be used at all the store keeps working
// in memory: the game never fails because of its settings, and never trades saved progress for defaults.
// Single-threaded: call it from the game thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sniper {

struct PrefValue {
  enum class Type { Int, Float } type;
  std::int32_t i = 0;
  float f = 0;
};

class Prefs {
 public:
  // Opens or creates the store file, creating its parent folders. A file that is not a valid store (random bytes,
  // truncated or otherwise damaged pages, a foreign database) is renamed to "<file>.corrupt-<unix time>[-n]" next to
  // it, one "STORE" diagnostic names both paths, and a fresh empty store is started. A file that cannot be reached
  // the normal way is never moved: on a full disk it is opened for this process alone (writes that fail are kept in
  // memory and saved once there is space again); in a read-only folder, or when it is locked by another program, its
  // values are read and writes stay in memory for the run, with one warning. If no file can be used (it cannot be
  // created, read or is no regular file, a parent that is not a folder) it warns once and works in memory. Never
  // throws.
  static std::unique_ptr<Prefs> open(const std::filesystem::path& file);
  // A store that lives only in memory (tests, or a run that must not touch the player's settings).
  static std::unique_ptr<Prefs> inMemory();

  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // Absent keys, and keys holding the other type, read as 0 / 0.0f. Keys are case-sensitive.
  std::int32_t getInt(std::string_view key) const;
  float getFloat(std::string_view key) const;
  bool hasKey(std::string_view key) const;

  // Takes effect at once for reads and is committed to disk before returning (inside a batch: when the batch ends);
  // a write may change a key's type. If the commit fails the values are kept in memory, one diagnostic is logged for
  // the whole streak of failures, and every unsaved key is committed again, all in one, with the next write that
  // succeeds, at saveBeforeExit and once more when the store is closed.
  void setInt(std::string_view key, std::int32_t v);
  void setFloat(std::string_view key, float v);

  // Writes between the first begin and its matching end are committed together, in one transaction.
  void beginBatch();
  void endBatch();

  // Tries once more to commit what is unsaved (reopening a file that could only be read when the store opened) and
  // says, in one sentence, what could not be saved; empty when nothing is lost. A store made by inMemory() never
  // meant to keep anything and always answers empty.
  std::string saveBeforeExit();

  // Every key with its value, sorted by key (byte order).
  std::vector<std::pair<std::string, PrefValue>> entries() const;

  // The backing file, also when it can only be read; empty when the store lives in memory (including the fallback
  // after a failed open).
  const std::filesystem::path& path() const;

 private:
  Prefs() = default;
  void set(std::string_view key, PrefValue value);
  void save();
  bool commitUnsaved(std::string* error);
  bool writeRow(const std::string& key, const PrefValue& value, std::string* error);

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::map<std::string, PrefValue, std::less<>> values_;
  std::set<std::string, std::less<>> unsaved_;
  bool keeps_ = false;  // made for a file: what cannot be saved there is lost at exit, and says so
  int batchDepth_ = 0;
  bool writeFailing_ = false;
};

// Where the game keeps its store: $XDG_DATA_HOME/<game>/prefs.sqlite when XDG_DATA_HOME is set and absolute, else
// $HOME/.local/share/<game>/prefs.sqlite (the password database's home folder if HOME is unset or relative).
std::filesystem::path defaultPrefsPath(std::string_view game = "sniper");

}  // namespace sniper

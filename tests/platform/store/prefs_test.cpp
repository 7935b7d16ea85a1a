// Tests of the saved-settings store: value types and absent keys, values surviving into another process and a
// SIGKILL in the middle of a stream of writes or of a batch, bad files being moved aside, hand-edited rows, failing
// writes and what is said of them at exit, the lock that keeps a second copy off, and where the file lives.
#include "platform/store/prefs.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <set>

#include "platform/core/diag.hpp"
#include "platform/store/store_lock.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;
using Type = PrefValue::Type;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream closes on return, so the bytes are in the file before the
// caller opens it by other means.
void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The same seed gives the same bytes in every run, so a failure can be repeated. Each character
// keeps the low eight bits of one number.
std::string randomBytes(std::size_t count, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// A failed ASSERT returns from this helper only, and the calling test goes on. The message from
// sqlite3_exec belongs to the caller and has to go back through sqlite3_free, which accepts null.
void execSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// SQLite names the log by appending to the full file name: prefs.sqlite becomes prefs.sqlite-wal.
// Replacing the extension would give another name.
fs::path withWal(fs::path file) {
  file += "-wal";
  return file;
}

// A valid store spanning several pages, closed so that everything is in the main file.
void makeStore(const fs::path& file, int keys) {
  auto prefs = Prefs::open(file);
  for (int i = 0; i < keys; ++i) prefs->setInt("a fairly long key name to fill pages " + std::to_string(i), i);
}

// Runs `body` in a forked child and returns its exit status (0 when the body returned normally).
int runInChild(const std::function<void()>& body) {
  // The child works on a copy of the test's memory, so values it changes and test failures it
  // records do not reach the parent; only the exit status does. _exit leaves without running the
  // exit handlers and static destructors inherited from the test program. A child ended by a
  // signal gives -1, which is what the tests that raise SIGKILL expect.
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A child writes "k<i>" = 7 * i and "counter" = i in a loop, reporting each write that returned through a pipe, and
// is killed with SIGKILL once it has reported `minWrites`. Returns the last write it reported.
int killWriterMidStream(const fs::path& file, int minWrites) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    auto prefs = Prefs::open(file);
    for (int i = 0; i < (1 << 30); ++i) {
      // The numbered key is written before the counter, and the report is sent after both. A kill
      // between the counter and the report leaves a counter one ahead of the last reported write.
      prefs->setInt("k" + std::to_string(i), 7 * i);
      prefs->setInt("counter", i);
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
    _exit(0);
  }
  // The parent has to give up its copy of the writing end. While it stays open, the last loop of
  // reads would not see the end of the pipe and would wait for ever after the child's death.
  close(fds[1]);
  int last = -1;
  int reported = 0;
  while (last + 1 < minWrites && read(fds[0], &reported, sizeof reported) == sizeof reported) last = reported;
  kill(pid, SIGKILL);
  // Waiting first makes sure that no more reports can arrive. Those sent between the last read and
  // the kill are still in the pipe, and the loop below drains them so that the returned number
  // covers them too.
  waitpid(pid, nullptr, 0);
  while (read(fds[0], &reported, sizeof reported) == sizeof reported) last = reported;
  close(fds[0]);
  return last;
}

// Runs `body` in a forked child without root's right to ignore file permissions (as "nobody" when the tests run as
// root). Returns 0 when the body passed, kCannotDropRoot when the child could not give up root.
constexpr int kCannotDropRoot = 77;
// The group is dropped before the user, since a process that has given up root may no longer
// change its group. The body's EXPECT and ASSERT failures stay in the child, so they are turned
// into exit status 1; the caller must compare the status with 0 or they go unnoticed.
int runUnprivileged(const std::function<void()>& body) {
  return runInChild([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(kCannotDropRoot);
    body();
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  });
}

// Writes that would make any file larger fail (with EFBIG), the way they fail with ENOSPC on a full disk: nothing
// can be appended, not even to the store's journal or its shared-memory index. The signal such a write raises,
// which would end the process, is ignored meanwhile.
class FullDisk {
 public:
  // The signal is ignored before the limit drops, so there is no moment in which a write could end
  // the process. Only the soft limit is lowered; the hard one stays as it was, which lets the
  // destructor raise the soft one again. Both settings hold for the whole process, not just for
  // the store.
  FullDisk() : oldHandler_(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit none = old_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  // Undone in reverse order: the signal gets its old handler back only when writes can grow files
  // again.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }
  // A copy would restore the limit at its own end, while the original is still meant to hold it
  // down.
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
};

// Each test gets its own folder and records the diagnostics it causes.
class StorePrefsFile : public ::testing::Test {
 protected:
  // mkdtemp creates the folder and writes its final name over the X's, so it needs a buffer it may
  // change; the path is taken from that buffer afterwards.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "prefs_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "prefs.sqlite";
  }
  // Some tests take the write permission off the folder, and its entries could not be deleted
  // without it. Errors go to ec, so a failed clean-up does not throw.
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  // Only messages tagged STORE count, so the numbers of warnings the tests expect are not
  // disturbed by other diagnostics.
  std::vector<std::string> storeLines() const {
    std::vector<std::string> store;
    for (const auto& [tag, message] : lines_) {
      if (tag == "STORE") store.push_back(message);
    }
    return store;
  }

  // Backups of file_, leaving out the journal files that travel with them.
  std::vector<fs::path> backups() const {
    std::vector<fs::path> found;
    const std::string prefix = file_.filename().string() + ".corrupt-";
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test.
      if (name.rfind(prefix, 0) != 0) continue;
      if (name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal")) continue;
      found.push_back(entry.path());
    }
    // A directory lists its entries in no fixed order.
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path dir_;
  fs::path file_;
  std::vector<std::pair<std::string, std::string>> lines_;
  // Declared after lines_ and therefore destroyed before it: the callback writes into lines_ and
  // must not outlive it. Moving this member up would break that.
  ScopedDiagSink sink_{[this](std::string_view tag, std::string_view message) {
    lines_.emplace_back(std::string(tag), std::string(message));
  }};
};

TEST(StorePrefs, AbsentKeysReadAsZeroAndTypesDoNotMix) {
  auto prefs = Prefs::inMemory();
  EXPECT_TRUE(prefs->path().empty());
  EXPECT_EQ(prefs->getInt("NewLevels"), 0);
  EXPECT_EQ(prefs->getFloat("music"), 0.0f);
  EXPECT_FALSE(prefs->hasKey("once"));

  prefs->setInt("once", 0);
  EXPECT_TRUE(prefs->hasKey("once")) << "a key written as 0 still exists";
  prefs->setInt("AutoFire", 1);
  EXPECT_EQ(prefs->getInt("AutoFire"), 1);
  EXPECT_EQ(prefs->getFloat("AutoFire"), 0.0f) << "an int does not read as a float";
  EXPECT_FALSE(prefs->hasKey("autofire")) << "keys are case-sensitive";

  prefs->setFloat("AutoFire", 0.5f);
  EXPECT_EQ(prefs->getInt("AutoFire"), 0) << "the write changed the key's type";
  EXPECT_EQ(prefs->getFloat("AutoFire"), 0.5f);

  prefs->setInt("b", 2);
  prefs->setInt("B", 3);
  std::vector<std::string> keys;
  // The entries come in byte order, capitals before small letters. The keys that were only asked
  // for, such as NewLevels and autofire, are absent: reading does not create a key. AutoFire
  // appears once, although it was written as an int and then as a float.
  for (const auto& [key, value] : prefs->entries()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"AutoFire", "B", "b", "once"}));
}

TEST_F(StorePrefsFile, ValuesSurviveIntoAnotherProcessExactly) {
  struct Entry {
    std::string key;
    PrefValue value;
  };
  // A NaN with extra bits set below the quiet bit. A store that kept only the fact that it is a
  // NaN would return other bits.
  const float nanWithPayload = std::bit_cast<float>(0x7fc12345u);
  // Values at the edges of both types, and keys that would go wrong if they were pasted into SQL
  // or treated as C strings. The key with a zero byte is built with its length, 3 + 1 + 6 = 10,
  // because without it the string would end after "nul".
  const std::vector<Entry> table = {
      {"NewLevels", {Type::Int, 21}},
      {"newlevels", {Type::Int, -1}},
      {"min", {Type::Int, std::numeric_limits<std::int32_t>::min()}},
      {"max", {Type::Int, std::numeric_limits<std::int32_t>::max()}},
      {"music", {Type::Float, 0, 0.071f * 14}},
      {"negative zero", {Type::Float, 0, -0.0f}},
      {"nan", {Type::Float, 0, nanWithPayload}},
      {"inf", {Type::Float, 0, -std::numeric_limits<float>::infinity()}},
      {"denormal", {Type::Float, 0, std::numeric_limits<float>::denorm_min()}},
      {"", {Type::Int, 5}},
      {"it's", {Type::Int, 6}},
      {"'); DROP TABLE prefs; --", {Type::Int, 7}},
      {"ключ ✓", {Type::Float, 0, 1.5f}},
      {std::string("nul\0inside", 10), {Type::Int, 8}},
      {"changes type", {Type::Float, 0, 2.5f}},
  };
  // Neither a nor b exists yet, so opening the store has to create the folders on the way.
  const fs::path nested = dir_ / "a" / "b" / "prefs.sqlite";

  ASSERT_EQ(runInChild([&] {
              auto prefs = Prefs::open(nested);
              // Written as an int first, then as a float from the table. The number of entries
              // checked below would be one too high if the old row stayed beside the new one.
              prefs->setInt("changes type", 99);
              for (const auto& [key, value] : table) {
                if (value.type == Type::Int) {
                  prefs->setInt(key, value.i);
                } else {
                  prefs->setFloat(key, value.f);
                }
              }
            }),
            0);

  auto prefs = Prefs::open(nested);
  EXPECT_EQ(prefs->path(), nested);
  EXPECT_TRUE(storeLines().empty());
  ASSERT_EQ(prefs->entries().size(), table.size());
  for (const auto& [key, value] : table) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(prefs->hasKey(key));
    if (value.type == Type::Int) {
      EXPECT_EQ(prefs->getInt(key), value.i);
    } else {
      // Compared as bits: with == the NaN would differ from itself, and a negative zero that lost
      // its sign would still pass.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs->getFloat(key)), std::bit_cast<std::uint32_t>(value.f));
      EXPECT_EQ(prefs->getInt(key), 0);
    }
  }
}

TEST_F(StorePrefsFile, SigkillMidStreamKeepsEveryCompletedWrite) {
  const int last = killWriterMidStream(file_, 300);
  ASSERT_GE(last, 299);

  auto prefs = Prefs::open(file_);
  // The text after << is evaluated only when the check fails, that is when there is at least one
  // line, so front() is not called on an empty list.
  EXPECT_TRUE(storeLines().empty()) << storeLines().front();
  EXPECT_EQ(prefs->path(), file_);
  for (int i = 0; i <= last; ++i) ASSERT_EQ(prefs->getInt("k" + std::to_string(i)), 7 * i) << i;
  // Not equality: the child may have committed one more counter than it managed to report.
  EXPECT_GE(prefs->getInt("counter"), last);
}

TEST_F(StorePrefsFile, ABatchKilledBeforeItsEndLeavesNoneOfItsWrites) {
  // Creates the file beforehand, so the child opens an existing store rather than setting up a new
  // one.
  makeStore(file_, 0);
  // -1 shows that the child reached raise; the early _exit(3) would show up here as 3. SIGKILL
  // also keeps the destructor of prefs from running, so nothing can be saved on closing.
  ASSERT_EQ(runInChild([&] {
              auto prefs = Prefs::open(file_);
              prefs->setInt("NewLevels", 1);
              prefs->beginBatch();
              prefs->setInt("totalcash", 43000);
              prefs->beginBatch();  // nested: only the outer end commits
              prefs->setInt("unlockgun2", 1);
              prefs->endBatch();
              if (prefs->getInt("unlockgun2") != 1) _exit(3);  // reads see the batch at once
              raise(SIGKILL);
            }),
            -1);
  {
    auto prefs = Prefs::open(file_);
    EXPECT_EQ(prefs->getInt("NewLevels"), 1) << "the write before the batch had been committed";
    EXPECT_FALSE(prefs->hasKey("totalcash"));
    EXPECT_FALSE(prefs->hasKey("unlockgun2"));
  }

  // The same writes, but with the batch ended before the kill. The store opened by the parent
  // above is closed by its block, so the fork does not carry an open connection into this child.
  ASSERT_EQ(runInChild([&] {
              auto prefs = Prefs::open(file_);
              prefs->beginBatch();
              prefs->setInt("totalcash", 43000);
              prefs->setInt("unlockgun2", 1);
              prefs->endBatch();
              raise(SIGKILL);
            }),
            -1);
  auto prefs = Prefs::open(file_);
  EXPECT_EQ(prefs->getInt("totalcash"), 43000);
  EXPECT_EQ(prefs->getInt("unlockgun2"), 1);
  EXPECT_TRUE(storeLines().empty());
}

// A file edited by hand: rows the game cannot have written are skipped, numbers too large for 32 bits are held at
// the nearest one, each kind with one warning, and the rest of the store is kept, never moved aside.
TEST_F(StorePrefsFile, HandEditedRowsAreSkippedOrHeldAndTheStoreIsKept) {
  struct Case {
    const char* sql;
    const char* key;
    std::optional<std::int32_t> value;  // nothing: the row is skipped
    const char* warning;                // null: none
  };
  // Each statement spoils the row 'edited', which holds the int 3. 4294967295 is 2^32 - 1, the 32
  // bits of -1 read as unsigned, and is accepted as such. 4294967296 needs a 33rd bit; cut to 32
  // bits it would pass for 0. In the last case the byte FF, which does not occur in UTF-8,
  // replaces a letter of the key, so 'edited' itself is gone.
  const Case cases[] = {
      {"UPDATE prefs SET value = 99999999999 WHERE key = 'edited'", "edited", std::numeric_limits<std::int32_t>::max(),
       "numbers too large for 32 bits"},
      {"UPDATE prefs SET value = -99999999999 WHERE key = 'edited'", "edited", std::numeric_limits<std::int32_t>::min(),
       "numbers too large for 32 bits"},
      {"UPDATE prefs SET value = 4294967295 WHERE key = 'edited'", "edited", -1, nullptr},  // as older games wrote -1
      {"UPDATE prefs SET type = 7 WHERE key = 'edited'", "edited", std::nullopt, "of unknown type"},
      {"UPDATE prefs SET type = 1, value = 4294967296 WHERE key = 'edited'", "edited", std::nullopt, "of unknown type"},
      {"UPDATE prefs SET value = 'lots' WHERE key = 'edited'", "edited", std::nullopt, "of unknown type"},
      {"UPDATE prefs SET value = 2.5 WHERE key = 'edited'", "edited", std::nullopt, "of unknown type"},
      // A key of bytes that are not text: the dump, which lists every key as JSON, could not be written.
      {"UPDATE prefs SET key = CAST(X'6564FF74' AS TEXT) WHERE key = 'edited'", "edited", std::nullopt,
       "not UTF-8 text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    // Every case starts from a new store. The one from the round before was closed at the end of
    // its loop body.
    fs::remove(file_);
    {
      auto prefs = Prefs::open(file_);
      prefs->setInt("NewLevels", 5);
      prefs->setInt("edited", 3);
    }
    execSql(file_, (std::string("PRAGMA ignore_check_constraints = 1;") + c.sql).c_str());
    lines_.clear();
    auto prefs = Prefs::open(file_);
    EXPECT_TRUE(backups().empty());
    EXPECT_EQ(prefs->getInt("NewLevels"), 5);
    EXPECT_EQ(prefs->hasKey(c.key), c.value.has_value());
    if (c.value) {
      EXPECT_EQ(prefs->getInt(c.key), *c.value);
    }
    // An ASSERT, because the next check reads the first line and needs it to exist.
    ASSERT_EQ(storeLines().size(), c.warning ? 1u : 0u);
    if (c.warning) {
      EXPECT_NE(storeLines()[0].find(c.warning), std::string::npos) << storeLines()[0];
    }
  }
}

// One way to spoil a store: make receives a path where no file exists yet and leaves the bad file
// there. The name becomes part of the test's name, so it may hold only letters and digits.
struct BadFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// GoogleTest finds this overload through the type's namespace and prints the name; otherwise it
// would dump the object's bytes.
void PrintTo(const BadFile& badFile, std::ostream* out) { *out << badFile.name; }

class StorePrefsBadFile : public StorePrefsFile, public ::testing::WithParamInterface<BadFile> {};

TEST_P(StorePrefsBadFile, IsMovedAsideAndAFreshStoreStarts) {
  GetParam().make(file_);
  // Taken before the store is opened, to be compared with the backup later: moving the file aside
  // must not change a byte of it.
  const std::string oldBytes = readBytes(file_);
  lines_.clear();

  {
    auto prefs = Prefs::open(file_);
    EXPECT_EQ(prefs->path(), file_);
    EXPECT_TRUE(prefs->entries().empty());
    prefs->setInt("NewLevels", 3);
  }

  const auto warnings = storeLines();
  const auto saved = backups();
  ASSERT_EQ(warnings.size(), 1u);
  ASSERT_EQ(saved.size(), 1u);
  // The closing quote matters. The backup's path starts with the same text followed by .corrupt-,
  // so without the quote a message naming only the backup would pass.
  EXPECT_NE(warnings[0].find(file_.string() + "'"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find(saved[0].string()), std::string::npos) << warnings[0];
  EXPECT_EQ(readBytes(saved[0]), oldBytes);

  lines_.clear();
  // The second opening shows that the replacement is a sound store itself: it gives no warning and
  // still has the value.
  auto reopened = Prefs::open(file_);
  EXPECT_TRUE(storeLines().empty());
  EXPECT_EQ(reopened->getInt("NewLevels"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Store, StorePrefsBadFile,
    ::testing::Values(BadFile{"RandomBytes", [](const fs::path& f) { writeBytes(f, randomBytes(8192, 1)); }},
                      BadFile{"ShortText", [](const fs::path& f) { writeBytes(f, "not a database\n"); }},
                      BadFile{"TruncatedInHeader",
                              [](const fs::path& f) {
                                makeStore(f, 300);
                                // SQLite's header takes 100 bytes, so 60 leave it incomplete.
                                fs::resize_file(f, 60);
                              }},
                      BadFile{"TruncatedToFirstPage",
                              [](const fs::path& f) {
                                makeStore(f, 300);
                                // Keeps the header and the first page of 4096 bytes whole; the
                                // pages after it, which hold the keys, are missing.
                                fs::resize_file(f, 4096);
                              }},
                      BadFile{"TruncatedTo5000Of8192Bytes",
                              [](const fs::path& f) {
                                makeStore(f, 10);
                                // Pins the size the next line relies on: two pages of 4096 bytes,
                                // so a cut at 5000 falls inside the second. If the layout of the
                                // store changes, this fails instead of quietly testing another
                                // kind of damage.
                                ASSERT_EQ(fs::file_size(f), 8192u);
                                fs::resize_file(f, 5000);
                              }},
                      BadFile{"TruncatedToHalf",
                              [](const fs::path& f) {
                                makeStore(f, 300);
                                fs::resize_file(f, fs::file_size(f) / 2);
                              }},
                      BadFile{"ForeignDatabase",
                              [](const fs::path& f) {
                                execSql(f, "CREATE TABLE users(name TEXT); INSERT INTO users VALUES('someone');");
                              }},
                      BadFile{"ForeignTableNamedLikeOurs",
                              [](const fs::path& f) {
                                // The table has the expected name and columns but the file lacks
                                // the store's marker, so a matching name is not enough to have its
                                // rows read as settings.
                                execSql(f,
                                        "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value);"
                                        "INSERT INTO prefs VALUES('NewLevels', 0, 9);");
                              }},
                      BadFile{"OurMarkerWithoutTable",
                              [](const fs::path& f) {
                                // The reverse of the case before: the marker and the version are
                                // set, but there is no prefs table.
                                execSql(
                                    f,
                                    "PRAGMA application_id = 1397641298; PRAGMA user_version = 1; CREATE TABLE t(x);");
                              }},
                      BadFile{"NewerSchemaVersion",
                              [](const fs::path& f) {
                                makeStore(f, 3);
                                // An intact store with only its version raised. It is moved aside
                                // like a damaged one, with its content kept in the backup, rather
                                // than read by rules that may not fit it.
                                execSql(f, "PRAGMA user_version = 2;");
                              }}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

// To SQLite a file of zero bytes is a valid empty database, so there is nothing to move aside and
// nothing to warn about.
TEST_F(StorePrefsFile, EmptyFileIsANewStore) {
  writeBytes(file_, "");
  {
    auto prefs = Prefs::open(file_);
    EXPECT_TRUE(prefs->entries().empty());
    prefs->setFloat("sound", 0.5f);
  }
  EXPECT_EQ(Prefs::open(file_)->getFloat("sound"), 0.5f);
  EXPECT_TRUE(storeLines().empty());
  EXPECT_TRUE(backups().empty());
}

TEST_F(StorePrefsFile, LaterBackupsNeverReplaceEarlierOnes) {
  const std::string first = randomBytes(5000, 2);
  const std::string second = randomBytes(3000, 3);
  writeBytes(file_, first);
  // The returned store is a temporary and closes at the end of the statement, so the next write
  // replaces a file that nobody holds open.
  Prefs::open(file_);
  writeBytes(file_, second);
  Prefs::open(file_);

  std::set<std::string> contents;
  // Compared as a set of contents, so the backups' names and order do not matter. Both are made in
  // quick succession, and their names must differ even then.
  for (const auto& backup : backups()) contents.insert(readBytes(backup));
  EXPECT_EQ(contents, (std::set<std::string>{first, second}));
}

TEST_F(StorePrefsFile, DamagedFileIsBackedUpWithItsWalUntouched) {
  ASSERT_GE(killWriterMidStream(file_, 50), 49);
  ASSERT_TRUE(fs::exists(withWal(file_))) << "the killed writer should leave its WAL behind";
  const std::string damaged = randomBytes(4096, 4);
  // Only the main file is overwritten. The log beside it still holds the killed writer's changes,
  // and SQLite could apply them if the two were opened together.
  writeBytes(file_, damaged);

  auto prefs = Prefs::open(file_);
  EXPECT_EQ(storeLines().size(), 1u);
  EXPECT_TRUE(prefs->entries().empty());
  ASSERT_EQ(backups().size(), 1u);
  EXPECT_EQ(readBytes(backups()[0]), damaged) << "nothing was checkpointed into the backup";
  EXPECT_TRUE(fs::exists(withWal(backups()[0]))) << "the WAL belongs with the file it was written for";
  prefs->setInt("fresh", 1);
  prefs.reset();

  lines_.clear();
  prefs = Prefs::open(file_);
  EXPECT_TRUE(storeLines().empty());
  // Only the key written after the damage: none of the killed writer's k keys came in through the
  // old log.
  EXPECT_EQ(prefs->entries().size(), 1u);
}

TEST_F(StorePrefsFile, UnusableFolderFallsBackToMemoryWithOneWarning) {
  // A plain file stands where a folder is needed, so the path cannot be created, not even by root.
  writeBytes(dir_ / "blocker", "a file where a folder should be");
  auto prefs = Prefs::open(dir_ / "blocker" / "sniper" / "prefs.sqlite");
  EXPECT_TRUE(prefs->path().empty());
  prefs->setInt("coins", 500);
  prefs->setInt("coins", 1000);
  EXPECT_EQ(prefs->getInt("coins"), 1000);
  // The one warning comes from the fallback; the two writes after it add none.
  EXPECT_EQ(storeLines().size(), 1u);
}

TEST_F(StorePrefsFile, ReadOnlyFolderWithoutAStoreFallsBackToMemory) {
  // Reading and entering are allowed, writing is not. The rights for others are needed because the
  // child, when it runs as nobody, does not own the folder.
  fs::permissions(dir_,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  const int status = runUnprivileged([&] {
    auto prefs = Prefs::open(file_);
    EXPECT_TRUE(prefs->path().empty());
    prefs->setInt("coins", 500);
    EXPECT_EQ(prefs->getInt("coins"), 500);
    // The child counts in its own copy of the recorded lines. The parent's list does not grow, so
    // this check has to be made in here.
    EXPECT_EQ(storeLines().size(), 1u);
  });
  if (status == kCannotDropRoot) GTEST_SKIP() << "cannot run without root's rights";
  EXPECT_EQ(status, 0);
}

// A good store that cannot be reached the normal way is never mistaken for a damaged one.
TEST_F(StorePrefsFile, GoodStoreInAReadOnlyFolderIsReadAndLeftAlone) {
  {
    auto prefs = Prefs::open(file_);
    prefs->setInt("NewLevels", 5);
    prefs->setFloat("music", 0.5f);
  }
  const std::string before = readBytes(file_);
  fs::permissions(dir_,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  const int status = runUnprivileged([&] {
    auto prefs = Prefs::open(file_);
    EXPECT_EQ(prefs->path(), file_);
    EXPECT_EQ(prefs->getInt("NewLevels"), 5);
    EXPECT_EQ(prefs->getFloat("music"), 0.5f);
    // Accepted although it cannot reach the file. The parent compares the file's bytes afterwards
    // to show that the change stayed in memory.
    prefs->setInt("NewLevels", 6);
    EXPECT_EQ(prefs->getInt("NewLevels"), 6) << "the change is kept for the run";
    ASSERT_EQ(storeLines().size(), 1u);
    EXPECT_NE(storeLines()[0].find("its settings are read from it"), std::string::npos) << storeLines()[0];
  });
  if (status == kCannotDropRoot) GTEST_SKIP() << "cannot run without root's rights";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readBytes(file_), before);
  EXPECT_TRUE(backups().empty());
}

TEST_F(StorePrefsFile, UnreadableFileIsLeftAloneAndTheRunUsesMemory) {
  makeStore(file_, 3);
  const std::string before = readBytes(file_);
  fs::permissions(file_, fs::perms::none);
  // Renaming a file takes rights on its folder, not on the file itself. With this the move could
  // succeed, so a file left in place shows that the store chose not to move it.
  fs::permissions(dir_, fs::perms::all);  // moving it aside would be possible
  const int status = runUnprivileged([&] {
    auto prefs = Prefs::open(file_);
    EXPECT_TRUE(prefs->entries().empty());
    prefs->setInt("coins", 500);
    EXPECT_EQ(prefs->getInt("coins"), 500);
    EXPECT_EQ(storeLines().size(), 1u);
  });
  if (status == kCannotDropRoot) GTEST_SKIP() << "cannot run without root's rights";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readBytes(file_), before);
  EXPECT_TRUE(backups().empty());
}

TEST_F(StorePrefsFile, GoodStoreOnAFullDiskKeepsItsProgress) {
  {
    auto prefs = Prefs::open(file_);
    prefs->setInt("NewLevels", 5);
    prefs->setInt("coins", 1500);
  }
  const std::string before = readBytes(file_);

  // A whole run on the full disk: the progress is read, a reward cannot be saved.
  fs::path path;
  // The results are copied out of the block, so the checks and whatever they print run after the
  // limit is lifted.
  std::int32_t newLevels = 0, coins = 0;
  {
    // Declared before the store and so destroyed after it: closing the store, which tries the
    // unsaved writes again, still happens on the full disk.
    const FullDisk full;
    auto prefs = Prefs::open(file_);
    path = prefs->path();
    newLevels = prefs->getInt("NewLevels");
    prefs->setInt("coins", 2000);
    coins = prefs->getInt("coins");
  }
  EXPECT_EQ(path, file_);
  EXPECT_EQ(newLevels, 5);
  EXPECT_EQ(coins, 2000) << "the reward is kept for the run";
  EXPECT_EQ(storeLines().size(), 1u) << "one warning for the writes that failed";
  EXPECT_TRUE(backups().empty());
  EXPECT_EQ(readBytes(file_), before);

  // Space again: the store is there with its progress.
  lines_.clear();
  {
    auto prefs = Prefs::open(file_);
    EXPECT_EQ(prefs->getInt("NewLevels"), 5);
    // The 2000 from the full-disk run is gone with that run; the last value that reached the file
    // is 1500.
    EXPECT_EQ(prefs->getInt("coins"), 1500);
  }
  EXPECT_TRUE(storeLines().empty());

  // Space that comes back during a run: the next write saves what could not be saved before.
  std::unique_ptr<Prefs> prefs;
  {
    // Here the store is declared outside the block and outlives the limit, so the 2500 is still
    // waiting in memory when space returns.
    const FullDisk full;
    prefs = Prefs::open(file_);
    prefs->setInt("coins", 2500);
  }
  prefs->setInt("RedCircle", 1);
  prefs.reset();
  auto reopened = Prefs::open(file_);
  EXPECT_EQ(reopened->getInt("NewLevels"), 5);
  EXPECT_EQ(reopened->getInt("coins"), 2500);
  EXPECT_EQ(reopened->getInt("RedCircle"), 1);
  EXPECT_TRUE(backups().empty());
}

TEST_F(StorePrefsFile, FailingWritesWarnOncePerStreakAndAreSavedLater) {
  auto prefs = Prefs::open(file_);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once. Until the COMMIT the store's own writes
  // fail as locked, while its file stays intact.
  auto lock = [&] { ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK); };
  auto unlock = [&] { ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK); };

  lock();
  prefs->setInt("coins", 500);
  prefs->setFloat("music", 0.25f);
  prefs->setInt("coins", 1000);
  EXPECT_EQ(prefs->getInt("coins"), 1000) << "the value stays in memory";
  // Three writes failed, two of them to the same key, and together they gave one warning.
  EXPECT_EQ(storeLines().size(), 1u);
  unlock();

  // This success ends the streak, so the next failure below is announced again.
  prefs->setInt("RedCircle", 1);
  EXPECT_EQ(storeLines().size(), 1u) << "a write that succeeds says nothing";

  lock();
  prefs->setInt("NewLevels", 2);
  EXPECT_EQ(storeLines().size(), 2u) << "a new streak of failures warns again";
  // Released before the store closes. NewLevels has not been saved yet, and only the retry on
  // closing can still bring it into the file.
  unlock();
  sqlite3_close(other);
  prefs.reset();

  auto reopened = Prefs::open(file_);
  EXPECT_EQ(reopened->getInt("coins"), 1000);
  EXPECT_EQ(reopened->getFloat("music"), 0.25f);
  EXPECT_EQ(reopened->getInt("RedCircle"), 1);
  EXPECT_EQ(reopened->getInt("NewLevels"), 2) << "closing the store retries what is still unsaved";
}

TEST_F(StorePrefsFile, WhatStaysUnsavedIsTriedOnceMoreAndSaidAtExit) {
  auto prefs = Prefs::open(file_);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  prefs->setInt("coins", 500);
  prefs->setInt("totalcash", 1000);
  // Two keys are waiting, and the lock is still held, so the retry made here fails too. The
  // returned text has to give the number of changes, the quoted path and SQLite's reason.
  const std::string lost = prefs->saveBeforeExit();
  EXPECT_NE(lost.find("2 changes"), std::string::npos) << lost;
  EXPECT_NE(lost.find("'" + file_.string() + "'"), std::string::npos) << lost;
  EXPECT_NE(lost.find("locked"), std::string::npos) << lost;

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // The same store is asked again: a failed attempt must keep the changes waiting, or this one
  // would have nothing left to save.
  EXPECT_EQ(prefs->saveBeforeExit(), "") << "the lock is gone by the time the game closes: all is saved";
  prefs.reset();
  EXPECT_EQ(Prefs::open(file_)->getInt("totalcash"), 1000);

  // Nothing to say for a store that saved everything, or that never meant to keep anything.
  EXPECT_EQ(Prefs::open(file_)->saveBeforeExit(), "");
  auto memory = Prefs::inMemory();
  // A store asked for in memory has no file to miss, so its write does not count as lost. The
  // fallback below was asked for with a path, and there the same write does count.
  memory->setInt("coins", 1);
  EXPECT_EQ(memory->saveBeforeExit(), "");
  // A store that fell back to memory has lost what it was given.
  writeBytes(dir_ / "blocker", "a file where a folder should be");
  auto fallback = Prefs::open(dir_ / "blocker" / "prefs.sqlite");
  fallback->setInt("coins", 1);
  // The space after the word rules out "1 changes".
  EXPECT_NE(fallback->saveBeforeExit().find("1 change "), std::string::npos);
}

TEST_F(StorePrefsFile, TheLockKeepsASecondHolderOffUntilTheFirstLetsGo) {
  {
    StoreLock first = StoreLock::take(file_);
    EXPECT_EQ(first.result(), StoreLock::Result::Held);
    // The second attempt comes from the same process and is refused as well, so the lock does not
    // merely keep other processes off.
    EXPECT_EQ(StoreLock::take(file_).result(), StoreLock::Result::InUse);
    EXPECT_EQ(StoreLock::take(dir_ / "other.sqlite").result(), StoreLock::Result::Held) << "one lock per store";
    // The lock moves to the new object, and the emptied one must not release it. It is let go when
    // the block ends, which the first check after the block relies on.
    const StoreLock moved = std::move(first);
    EXPECT_EQ(StoreLock::take(file_).result(), StoreLock::Result::InUse);
  }
  EXPECT_EQ(StoreLock::take(file_).result(), StoreLock::Result::Held);
  writeBytes(dir_ / "blocker", "a file where a folder should be");
  // A lock file that cannot be made is told apart from a lock that somebody holds, so a caller
  // need not mistake a bad folder for a second copy of the game.
  EXPECT_EQ(StoreLock::take(dir_ / "blocker" / "prefs.sqlite").result(), StoreLock::Result::Unavailable);
}

// The environment belongs to the whole process, so what these tests set would leak into later
// ones. SetUp saves both variables and TearDown puts them back.
class StoreDefaultPrefsPath : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // The value is copied, because the pointer from getenv may become invalid once the variable
      // is set again. An empty optional means the variable was not set, which is not the same as
      // set to an empty string.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        // A variable that did not exist is removed again rather than left behind empty.
        unsetenv(name.c_str());
      }
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(StoreDefaultPrefsPath, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* game;
    const char* expected;
  };
  // An empty or relative XDG_DATA_HOME is treated as if it were not set; only an absolute path is
  // followed. The name of the game becomes the folder under it.
  const Case cases[] = {
      {"/data", "sniper", "/data/sniper/prefs.sqlite"},
      {"/data", "other", "/data/other/prefs.sqlite"},
      {nullptr, "sniper", "/home/player/.local/share/sniper/prefs.sqlite"},
      {"", "sniper", "/home/player/.local/share/sniper/prefs.sqlite"},
      {"relative/data", "sniper", "/home/player/.local/share/sniper/prefs.sqlite"},
  };
  setenv("HOME", "/home/player", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    if (c.xdg) {
      setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(defaultPrefsPath(c.game), fs::path(c.expected));
  }
  // The last case leaves the variable unset already; clearing it here keeps the check on HOME
  // valid if the table's order changes.
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(defaultPrefsPath(), fs::path("/home/player/.local/share/sniper/prefs.sqlite")) << "the default game name";
}

}  // namespace
}  // namespace sniper

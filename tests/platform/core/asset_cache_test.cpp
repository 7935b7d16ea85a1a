// The disk cache of generated assets and the catalogue in front of it: a cached copy is used only while its key
// matches and its bytes check out, anything else is made again; a failed write is a warning; concurrent writers
// and readers never see half a file; the prefetch workers make each asset once and hand it to a waiting request.
#include "platform/core/asset_cache.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/asset_catalogue.hpp"
#include "platform/core/diag.hpp"
#include "support/named_pipe.hpp"

namespace sniper {
namespace {
namespace fs = std::filesystem;

AssetBytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

class TempFolder {
 public:
  TempFolder() {
    static int serial = 0;
    path_ = fs::temp_directory_path() /
            ("sniper-asset-cache-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Collects diag lines for a test.
struct Lines {
  std::vector<std::string> all;
  ScopedDiagSink sink{
      [this](std::string_view tag, std::string_view m) { all.push_back(std::string(tag) + ": " + std::string(m)); }};
};

TEST(AssetDiskCache, ReadsBackOnlyWhatIsCurrentAndIntact) {
  TempFolder dir;
  const AssetDiskCache cache(dir.path());
  const AssetBytes payload = bytesOf(std::string(10000, 'x') + "the end");
  ASSERT_TRUE(cache.write("sounds", "boom", 7, payload));
  const fs::path file = cache.pathOf("sounds", "boom");
  const auto good = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();

  AssetDiskCache::Status status;
  ASSERT_EQ(cache.read("sounds", "boom", 7, &status), payload);
  EXPECT_EQ(status, AssetDiskCache::Status::Hit);
  EXPECT_TRUE(cache.looksCurrent("sounds", "boom", 7));
  EXPECT_FALSE(cache.read("sounds", "boom", 8, &status));
  EXPECT_EQ(status, AssetDiskCache::Status::Stale) << "another generator version";
  EXPECT_FALSE(cache.looksCurrent("sounds", "boom", 8));
  EXPECT_FALSE(cache.read("sounds", "bang", 7, &status));
  EXPECT_EQ(status, AssetDiskCache::Status::Missing);
  EXPECT_FALSE(cache.read("textures", "boom", 7)) << "kinds have their own folders";

  struct Damage {
    const char* what;
    std::string bytes;
    bool sizeLooksRight;  // damage only the full read can see
  };
  std::string flipped = good, header = good, renamed = good;
  flipped[flipped.size() - 3] ^= 0x20;
  header[20] ^= 0x01;
  renamed[renamed.find("boom")] = 'z';
  const Damage cases[] = {
      {"truncated payload", good.substr(0, good.size() - 100), false},
      {"truncated header", good.substr(0, 20), false},
      {"empty file", "", false},
      {"longer than its header says", good + "junk", false},
      {"a flipped payload bit", flipped, true},
      {"a flipped header bit", header, false},
      {"another asset's name", renamed, false},
      {"not a cache file", std::string(good.size(), '\x7f'), false},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << d.bytes;
    EXPECT_FALSE(cache.read("sounds", "boom", 7, &status));
    EXPECT_EQ(status, AssetDiskCache::Status::Damaged);
    EXPECT_EQ(cache.looksCurrent("sounds", "boom", 7), d.sizeLooksRight);
  }

  // Something else at the file's path is never waited on: it is damage, and the next write puts a file there.
  fs::remove(file);
  {
    const test::NamedPipe pipe(file);
    EXPECT_FALSE(cache.looksCurrent("sounds", "boom", 7));
    EXPECT_FALSE(cache.read("sounds", "boom", 7, &status));
    EXPECT_EQ(status, AssetDiskCache::Status::Damaged);
    ASSERT_TRUE(cache.write("sounds", "boom", 7, payload));
  }
  EXPECT_EQ(cache.read("sounds", "boom", 7, &status), payload);
}

TEST(AssetDiskCache, FolderAndNamesAreSafe) {
  // The environment is put back afterwards: the test programs point SNIPER_CACHE_DIR at a temporary folder.
  const auto saved = [](const char* name) {
    return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
  };
  const auto own = saved("SNIPER_CACHE_DIR"), xdg = saved("XDG_CACHE_HOME"), home = saved("HOME");
  const auto restore = [](const char* name, const std::optional<std::string>& v) {
    v ? setenv(name, v->c_str(), 1) : unsetenv(name);
  };
  setenv("SNIPER_CACHE_DIR", "/tmp/own-cache", 1);
  EXPECT_EQ(AssetDiskCache::defaultFolder(), fs::path("/tmp/own-cache"));
  unsetenv("SNIPER_CACHE_DIR");
  setenv("XDG_CACHE_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(AssetDiskCache::defaultFolder(), fs::path("/tmp/xdg/sniper"));
  setenv("XDG_CACHE_HOME", "relative/ignored", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(AssetDiskCache::defaultFolder(), fs::path("/home/player/.cache/sniper"));
  restore("SNIPER_CACHE_DIR", own);
  restore("XDG_CACHE_HOME", xdg);
  restore("HOME", home);

  for (const char* bad : {"", "../prefs", "a/b", ".hidden", "x y", "\xc3\xa9"}) {
    EXPECT_FALSE(AssetDiskCache::isCacheableName(bad)) << bad;
  }
  EXPECT_TRUE(AssetDiskCache::isCacheableName("shot_rifle0"));
  TempFolder dir;
  std::string why;
  EXPECT_FALSE(AssetDiskCache(dir.path()).write("sounds", "../escape", 1, bytesOf("x"), &why));
  EXPECT_FALSE(fs::exists(dir.path() / "escape.asset"));
  EXPECT_FALSE(why.empty());
}

TEST(AssetDiskCache, ConcurrentWritersAndReadersNeverSeeHalfAFile) {
  TempFolder dir;
  const AssetDiskCache cache(dir.path());
  // Two versions of one large asset written over each other while readers read: every read is a miss or one
  // whole version, and no temporary file is left behind.
  const AssetBytes a(3 << 20, 0xAA), b(2 << 20, 0xBB);
  std::atomic<bool> stop{false};
  std::atomic<int> hits{0}, torn{0};
  std::vector<std::thread> threads;
  for (int w = 0; w < 2; ++w) {
    threads.emplace_back([&, w] {
      for (int i = 0; i < 30; ++i) EXPECT_TRUE(cache.write("textures", "big", 1, (i + w) % 2 ? a : b));
    });
  }
  for (int r = 0; r < 2; ++r) {
    threads.emplace_back([&] {
      while (!stop) {
        if (auto got = cache.read("textures", "big", 1)) {
          ++hits;
          if (*got != a && *got != b) ++torn;
        }
      }
    });
  }
  threads[0].join();
  threads[1].join();
  stop = true;
  threads[2].join();
  threads[3].join();
  EXPECT_EQ(torn, 0);
  EXPECT_GT(hits, 0);
  int files = 0;
  for (const auto& f : fs::directory_iterator(dir.path() / "textures")) {
    ++files;
    EXPECT_EQ(f.path().filename(), "big.asset");
  }
  EXPECT_EQ(files, 1);
}

TEST(AssetDiskCache, LeftoversOfAStoppedWriteAreSweptButNotFreshOnes) {
  TempFolder dir;
  const AssetDiskCache cache(dir.path());
  ASSERT_TRUE(cache.write("sounds", "kept", 1, bytesOf("v")));
  const fs::path old = dir.path() / "sounds" / "boom.asset.tmp-123-1";
  const fs::path fresh = dir.path() / "sounds" / "boom.asset.tmp-456-1";
  std::ofstream(old) << "half";
  std::ofstream(fresh) << "half";
  fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(cache.removeLeftovers(std::chrono::minutes(10)), 1);
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(fs::exists(fresh)) << "another program may be writing it right now";
  EXPECT_TRUE(cache.read("sounds", "kept", 1));
}

// A catalogue of one kind of string assets whose generators count their runs.
struct CountingCatalogue {
  explicit CountingCatalogue(std::uint32_t kit = 1) {
    kind = catalogue.addKind("blobs", kit,
                             {[](const void* a) { return bytesOf(*static_cast<const std::string*>(a)); },
                              [](std::string_view, std::span<const std::uint8_t> b) -> AssetPtr {
                                if (b.empty() || b[0] != 'v') return nullptr;  // what the codec cannot read
                                return std::make_shared<const std::string>(b.begin(), b.end());
                              }});
  }
  void add(const std::string& name, std::uint32_t version, std::string value, int delayMs = 0) {
    catalogue.add(kind, name, version, [this, name, value, delayMs]() -> AssetPtr {
      {
        std::lock_guard lock(mutex);
        ++runs[name];
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
      return std::make_shared<const std::string>(value);
    });
  }
  std::string load(const std::string& name) {
    auto a = std::static_pointer_cast<const std::string>(catalogue.load(kind, name));
    return a ? *a : "(none)";
  }
  int runsOf(const std::string& name) {
    std::lock_guard lock(mutex);
    return runs[name];
  }

  AssetCatalogue catalogue;
  int kind;
  std::mutex mutex;
  std::map<std::string, int> runs;
};

TEST(AssetCatalogue, UsesTheCacheUntilTheVersionChangesAndRemakesDamagedFiles) {
  TempFolder dir;
  {
    CountingCatalogue c;
    c.catalogue.setCacheFolder(dir.path());
    c.add("tune", 1, "v1 tune");
    EXPECT_EQ(c.load("tune"), "v1 tune");
    EXPECT_EQ(c.load("tune"), "v1 tune");
    EXPECT_EQ(c.runsOf("tune"), 1) << "the second load reads the file";
    EXPECT_FALSE(c.catalogue.add(c.kind, "tune", 9, [] { return nullptr; })) << "names are unique";
    EXPECT_EQ(c.load("nothing"), "(none)");
  }
  {
    CountingCatalogue c;  // the next start, same recipe
    c.catalogue.setCacheFolder(dir.path());
    c.add("tune", 1, "v1 tune");
    EXPECT_EQ(c.load("tune"), "v1 tune");
    EXPECT_EQ(c.runsOf("tune"), 0);
  }
  {
    CountingCatalogue c;  // the recipe changed and its version with it
    c.catalogue.setCacheFolder(dir.path());
    c.add("tune", 2, "v2 tune");
    EXPECT_EQ(c.load("tune"), "v2 tune");
    EXPECT_EQ(c.runsOf("tune"), 1);
  }
  {
    CountingCatalogue c(2);  // the kit changed: every asset of the kind is remade
    c.catalogue.setCacheFolder(dir.path());
    c.add("tune", 2, "v2 tune");
    EXPECT_EQ(c.load("tune"), "v2 tune");
    EXPECT_EQ(c.runsOf("tune"), 1);
  }
  // Damage the file in place (same size): the checksum catches it, the asset is remade, one line says so.
  const fs::path file = AssetDiskCache(dir.path()).pathOf("blobs", "tune");
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(-2, std::ios::end);
    f.put('#');
  }
  {
    Lines lines;
    CountingCatalogue c(2);
    c.catalogue.setCacheFolder(dir.path());
    c.add("tune", 2, "v2 tune");
    EXPECT_EQ(c.load("tune"), "v2 tune");
    EXPECT_EQ(c.runsOf("tune"), 1);
    ASSERT_EQ(lines.all.size(), 1u);
    EXPECT_NE(lines.all[0].find("damaged"), std::string::npos) << lines.all[0];
  }
  // Bytes that check out but that the kind cannot decode count as damaged too.
  AssetDiskCache(dir.path()).write("blobs", "tune", (std::uint64_t{2} << 32) | 2, bytesOf("garbage"));
  {
    Lines lines;
    CountingCatalogue c(2);
    c.catalogue.setCacheFolder(dir.path());
    c.add("tune", 2, "v2 tune");
    EXPECT_EQ(c.load("tune"), "v2 tune");
    EXPECT_EQ(c.runsOf("tune"), 1);
    EXPECT_EQ(lines.all.size(), 1u);
  }
}

TEST(AssetCatalogue, AnUnwritableCacheIsOneWarningAndTheGameGoesOn) {
  TempFolder dir;
  fs::create_directories(dir.path());
  std::ofstream(dir.path() / "blobs") << "a file where the kind's folder should be";
  Lines lines;
  CountingCatalogue c;
  c.catalogue.setCacheFolder(dir.path());
  c.add("a", 1, "v a");
  c.add("b", 1, "v b");
  EXPECT_EQ(c.load("a"), "v a");
  EXPECT_EQ(c.load("b"), "v b");
  ASSERT_EQ(lines.all.size(), 1u) << "one warning for the run, not one per asset";
  EXPECT_EQ(lines.all[0].rfind("CACHE: cannot store", 0), 0u) << lines.all[0];
}

TEST(AssetCatalogue, PrefetchMakesEachAssetOnceAndHandsItToAWaitingRequest) {
  TempFolder dir;
  CountingCatalogue c;
  c.catalogue.setCacheFolder(dir.path());
  for (int i = 0; i < 6; ++i) c.add("slow" + std::to_string(i), 1, "v slow" + std::to_string(i), 40);
  {
    AssetPrefetch prefetch({"slow5"}, 2, c.catalogue);
    // slow5 goes first, so a worker is making it now: the request waits for it rather than making it again.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(c.load("slow5"), "v slow5");
    // Requests from other threads at the same time share one run as well.
    std::vector<std::thread> threads;
    std::atomic<int> right{0};
    for (int t = 0; t < 4; ++t) threads.emplace_back([&] { right += c.load("slow3") == "v slow3"; });
    for (auto& t : threads) t.join();
    EXPECT_EQ(right, 4);
    prefetch.finish();
  }
  for (int i = 0; i < 6; ++i) {
    const std::string name = "slow" + std::to_string(i);
    EXPECT_EQ(c.runsOf(name), 1) << name;
    EXPECT_TRUE(AssetDiskCache(dir.path()).looksCurrent("blobs", name, c.catalogue.keyOf(c.kind, name))) << name;
  }
  // The next start finds everything on disk.
  CountingCatalogue next;
  next.catalogue.setCacheFolder(dir.path());
  for (int i = 0; i < 6; ++i) next.add("slow" + std::to_string(i), 1, "v slow" + std::to_string(i));
  {
    AssetPrefetch prefetch({}, 2, next.catalogue);
    prefetch.finish();
  }
  EXPECT_EQ(next.load("slow0"), "v slow0");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(next.runsOf("slow" + std::to_string(i)), 0);
}

TEST(AssetCatalogue, WithoutACacheThePrefetchedWorkIsKeptForTheFirstRequest) {
  CountingCatalogue c;  // no folder
  c.add("a", 1, "v a");
  c.add("b", 1, "v b");
  {
    AssetPrefetch prefetch({}, 1, c.catalogue);
    prefetch.finish();
  }
  EXPECT_EQ(c.load("a"), "v a");
  EXPECT_EQ(c.load("b"), "v b");
  EXPECT_EQ(c.runsOf("a"), 1);
  EXPECT_EQ(c.runsOf("b"), 1);
}

TEST(AssetCatalogue, StoppingThePrefetchEarlyDropsWhatHasNotStarted) {
  TempFolder dir;
  CountingCatalogue c;
  c.catalogue.setCacheFolder(dir.path());
  for (int i = 0; i < 20; ++i) c.add("n" + std::to_string(i), 1, "v", 20);
  { AssetPrefetch prefetch({}, 2, c.catalogue); }  // ends at once: waits only for the two that started
  int made = 0;
  for (int i = 0; i < 20; ++i) made += c.runsOf("n" + std::to_string(i));
  EXPECT_LE(made, 2);
  EXPECT_EQ(c.load("n19"), "v") << "what was dropped is still made on request";
}

}  // namespace
}  // namespace sniper

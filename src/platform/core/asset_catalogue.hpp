// Assets the program makes for itself (sounds, textures), registered by kind and name with a generator function
// and its version. The catalogue puts the disk cache (asset_cache.hpp) in front of the generators: a request reads
// a current, intact cached copy when there is one and otherwise runs the generator and stores the result. An
// AssetPrefetch runs the generators of everything registered on worker threads, so that by the time a scene asks
// for an asset it is usually on disk already; a request for an asset a worker is making waits for that worker
// instead of making it twice. Generators must be deterministic (same bytes on every run) and safe to run on any
// thread.
//
// The key a cached file is checked against combines the kind's kit version (the shared code generators are
// written with, and the stored form) with the asset's own version: bump the asset's version whenever its
// generator's output changes, the kit's when a change there changes every asset of the kind.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/asset_cache.hpp"

namespace sniper {

using AssetPtr = std::shared_ptr<const void>;

// How one kind of asset is stored: `encode` turns an asset into the bytes of its cache file, `decode` turns them
// back (nullptr when they do not make a valid asset, which then counts as a damaged file).
struct AssetCodec {
  std::function<AssetBytes(const void* asset)> encode;
  std::function<AssetPtr(std::string_view name, std::span<const std::uint8_t> bytes)> decode;
};

class AssetCatalogue {
 public:
  using Generator = std::function<AssetPtr()>;

  // The program's catalogue, which the engine's sound and texture services register into.
  static AssetCatalogue& shared();

  AssetCatalogue() = default;
  AssetCatalogue(const AssetCatalogue&) = delete;
  AssetCatalogue& operator=(const AssetCatalogue&) = delete;

  // A kind of asset; `folder` names its folder in the cache. Returns the kind's id.
  int addKind(std::string folder, std::uint32_t kitVersion, AssetCodec codec);
  // False, and nothing changes, when the name is already taken in that kind.
  bool add(int kind, std::string name, std::uint32_t version, Generator generate);

  bool contains(int kind, std::string_view name) const;
  std::vector<std::string> names(int kind) const;  // in registration order
  // The key a cache file of that asset must carry; 0 for an unknown name.
  std::uint64_t keyOf(int kind, std::string_view name) const;

  // The asset from the disk cache, or made now (and stored); nullptr for an unknown name. Safe from any thread.
  AssetPtr load(int kind, std::string_view name);
  // Made afresh, touching neither the cache nor the workers; nullptr for an unknown name.
  AssetPtr generate(int kind, std::string_view name) const;

  // Where cache files go; empty (the default) keeps what is made in memory only.
  void setCacheFolder(std::filesystem::path folder);
  std::filesystem::path cacheFolder() const;

 private:
  friend class AssetPrefetch;
  enum class State { Idle, Queued, Running, Done };
  struct Kind {
    std::string folder;
    std::uint32_t kitVersion;
    AssetCodec codec;
    std::map<std::string, std::size_t, std::less<>> byName;
  };
  struct Entry {
    int kind;
    std::string name;
    std::uint32_t version;
    Generator generate;
    State state = State::Idle;
    bool wanted = false;  // someone waits for the worker making it
    AssetPtr held;        // made by a worker but not on disk (or waited for): handed to the next request
  };

  Entry* find(int kind, std::string_view name);
  const Entry* find(int kind, std::string_view name) const;
  std::uint64_t keyOf(const Entry& e) const;
  // The cache as it is now (taken under the lock, used outside it).
  AssetDiskCache disk() const;
  // Reads from the disk cache, or generates and stores; never holds the lock.
  AssetPtr produce(const Entry& e, const AssetDiskCache& disk);
  // Worker side: makes sure a current file exists; returns what it had to make when it could not store it.
  AssetPtr prepare(const Entry& e, const AssetDiskCache& disk, bool& stored);
  bool store(const Entry& e, const AssetDiskCache& disk, const void* asset);

  mutable std::mutex mutex_;
  std::condition_variable done_;
  std::vector<Kind> kinds_;
  std::deque<Entry> entries_;  // stable addresses
  std::filesystem::path folder_;
  bool warnedStore_ = false;
};

// Worker threads that go through every asset registered so far, the `first` names (of any kind) first, and make
// sure each has a current cache file (or, without a usable cache, keep what they made for its first request).
// Destroying it drops what has not started and waits for what has.
class AssetPrefetch {
 public:
  explicit AssetPrefetch(std::vector<std::string> first = {}, int threads = defaultThreads(),
                         AssetCatalogue& catalogue = AssetCatalogue::shared());
  ~AssetPrefetch();
  AssetPrefetch(const AssetPrefetch&) = delete;
  AssetPrefetch& operator=(const AssetPrefetch&) = delete;

  // A few threads: enough to overlap the longest generators, few enough to leave the machine its main thread.
  static int defaultThreads();
  // Blocks until every queued asset has been seen to (tests and benchmarks).
  void finish();

 private:
  void work();

  AssetCatalogue& catalogue_;
  std::vector<std::size_t> queue_;  // entry indices
  std::size_t next_ = 0;
  int busy_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace sniper

// One lock guards every entry's state; generators, encoders and file work always run outside it. An entry is
// Running while exactly one thread makes it: a request that finds it so waits instead of making it again, and the
// maker hands its result over through `held`.
#include "platform/core/asset_catalogue.hpp"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "platform/core/diag.hpp"

namespace sniper {

// Built on the first call; the language makes that initialisation happen once even when several
// threads arrive together.
AssetCatalogue& AssetCatalogue::shared() {
  static AssetCatalogue catalogue;
  return catalogue;
}

// The id is the index into `kinds_`. Kinds are never removed, so it stays valid.
int AssetCatalogue::addKind(std::string folder, std::uint32_t kitVersion, AssetCodec codec) {
  std::lock_guard lock(mutex_);
  kinds_.push_back({std::move(folder), kitVersion, std::move(codec), {}});
  return static_cast<int>(kinds_.size()) - 1;
}

bool AssetCatalogue::add(int kind, std::string name, std::uint32_t version, Generator generate) {
  std::lock_guard lock(mutex_);
  assert(kind >= 0 && kind < static_cast<int>(kinds_.size()));
  Kind& k = kinds_[static_cast<std::size_t>(kind)];
  if (k.byName.contains(name)) return false;
  // The entry is appended just below, so the present size is the index it will get.
  k.byName.emplace(name, entries_.size());
  entries_.push_back({kind, std::move(name), version, std::move(generate), State::Idle, false, nullptr});
  return true;
}

// The caller holds the lock. The pointer outlives it: entries are only ever appended, and a deque
// does not move its elements when it grows at the end.
AssetCatalogue::Entry* AssetCatalogue::find(int kind, std::string_view name) {
  if (kind < 0 || kind >= static_cast<int>(kinds_.size())) return nullptr;
  const Kind& k = kinds_[static_cast<std::size_t>(kind)];
  const auto it = k.byName.find(name);
  return it == k.byName.end() ? nullptr : &entries_[it->second];
}

const AssetCatalogue::Entry* AssetCatalogue::find(int kind, std::string_view name) const {
  return const_cast<AssetCatalogue*>(this)->find(kind, name);
}

bool AssetCatalogue::contains(int kind, std::string_view name) const {
  std::lock_guard lock(mutex_);
  return find(kind, name) != nullptr;
}

std::vector<std::string> AssetCatalogue::names(int kind) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const Entry& e : entries_) {
    if (e.kind == kind) out.push_back(e.name);
  }
  return out;
}

// Kit version in the upper 32 bits, asset version in the lower: kit 2 and version 5 give 2 * 2^32
// + 5 = 8589934597. A change to either makes a different key, and read() then reports Stale.
std::uint64_t AssetCatalogue::keyOf(const Entry& e) const {
  return (static_cast<std::uint64_t>(kinds_[static_cast<std::size_t>(e.kind)].kitVersion) << 32) | e.version;
}

std::uint64_t AssetCatalogue::keyOf(int kind, std::string_view name) const {
  std::lock_guard lock(mutex_);
  const Entry* e = find(kind, name);
  return e ? keyOf(*e) : 0;
}

void AssetCatalogue::setCacheFolder(std::filesystem::path folder) {
  std::lock_guard lock(mutex_);
  folder_ = std::move(folder);
  // A new folder gets its own warning if storing fails there.
  warnedStore_ = false;
}

std::filesystem::path AssetCatalogue::cacheFolder() const {
  std::lock_guard lock(mutex_);
  return folder_;
}

AssetDiskCache AssetCatalogue::disk() const { return AssetDiskCache(folder_); }

AssetPtr AssetCatalogue::generate(int kind, std::string_view name) const {
  Generator g;
  {
    std::lock_guard lock(mutex_);
    const Entry* e = find(kind, name);
    if (!e) return nullptr;
    // Copied so that the generator runs after the lock is released; a slow one would otherwise
    // hold up every other request.
    g = e->generate;
  }
  return g();
}

// Call without the lock: the failure path takes it, and the mutex is not recursive. Having no
// folder is a normal setting and returns false silently, while a failed write is reported once per
// setCacheFolder().
bool AssetCatalogue::store(const Entry& e, const AssetDiskCache& disk, const void* asset) {
  if (disk.folder().empty()) return false;
  const Kind& k = kinds_[static_cast<std::size_t>(e.kind)];
  std::string why;
  if (disk.write(k.folder, e.name, keyOf(e), k.codec.encode(asset), &why)) return true;
  std::lock_guard lock(mutex_);
  if (!warnedStore_) {
    warnedStore_ = true;
    diag("CACHE", "cannot store '" + k.folder + "/" + e.name + "': " + why +
                      "; the game still runs, and makes its assets again on the next start");
  }
  return false;
}

AssetPtr AssetCatalogue::produce(const Entry& e, const AssetDiskCache& disk) {
  const Kind& k = kinds_[static_cast<std::size_t>(e.kind)];
  if (!disk.folder().empty()) {
    AssetDiskCache::Status status;
    if (auto bytes = disk.read(k.folder, e.name, keyOf(e), &status)) {
      if (AssetPtr asset = k.codec.decode(e.name, *bytes)) return asset;
      // The bytes matched their checksum but the codec refused them, so this is reported and
      // replaced like a damaged file.
      status = AssetDiskCache::Status::Damaged;
    }
    if (status == AssetDiskCache::Status::Damaged) {
      diag("CACHE", "'" + disk.pathOf(k.folder, e.name).string() + "' is damaged; making it again");
    }
  }
  // Reached without a message when the file is merely missing or stale. A generator may return
  // nullptr, which is passed on and not stored.
  AssetPtr asset = e.generate();
  if (asset) store(e, disk, asset.get());
  return asset;
}

// A null result with `stored` true means the file was already current. A new asset is returned
// even when it was stored, so that work() can pass it to a waiting request.
AssetPtr AssetCatalogue::prepare(const Entry& e, const AssetDiskCache& disk, bool& stored) {
  const Kind& k = kinds_[static_cast<std::size_t>(e.kind)];
  stored = disk.looksCurrent(k.folder, e.name, keyOf(e));
  if (stored) return nullptr;
  AssetPtr asset = e.generate();
  stored = asset && store(e, disk, asset.get());
  return asset;
}

AssetPtr AssetCatalogue::load(int kind, std::string_view name) {
  std::unique_lock lock(mutex_);
  Entry* e = find(kind, name);
  if (!e) return nullptr;
  for (;;) {
    // Looked at first, and again after each wake-up, because a maker may have left its result
    // here. It serves one request; the catalogue keeps no reference afterwards.
    if (e->held) {
      AssetPtr asset = std::move(e->held);
      e->held.reset();
      return asset;
    }
    // Idle, Queued and Done all go on to produce(): a Done entry is normally read back from disk.
    if (e->state != State::Running) break;
    e->wanted = true;
    done_.wait(lock);
  }
  // Queued entries are taken over from the workers, who skip anything no longer Queued.
  e->state = State::Running;
  // A copy made under the lock, so setCacheFolder() can change the folder while this load runs.
  const AssetDiskCache cache = disk();
  lock.unlock();
  AssetPtr asset = produce(*e, cache);
  lock.lock();
  e->state = State::Done;
  if (e->wanted) {
    e->held = asset;  // for whoever waited meanwhile
    e->wanted = false;
  }
  // All waiters share one condition variable whatever their entry, so each has to wake and check
  // its own.
  done_.notify_all();
  return asset;
}

// AssetPrefetch -----------------------------------------------------------------------------------------------------

int AssetPrefetch::defaultThreads() {
#ifdef __EMSCRIPTEN__
  return 0;  // a page runs on one thread: each asset is made when it is first used
#endif
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency() may return 0 when the count is unknown; -1 is then raised to 1. Four
  // cores give 3 threads, sixteen give 4.
  return std::clamp(cores - 1, 1, 4);
}

// Marks the entries Queued under one hold of the lock, then starts the workers. Entries registered
// later are not picked up by this prefetch.
AssetPrefetch::AssetPrefetch(std::vector<std::string> first, int threads, AssetCatalogue& catalogue)
    : catalogue_(catalogue) {
  // A placeholder, as the class has no default constructor; the real folder is copied in under the
  // lock.
  AssetDiskCache cache({});
  {
    std::lock_guard lock(catalogue_.mutex_);
    cache = catalogue_.disk();
    std::vector<bool> taken(catalogue_.entries_.size(), false);
    auto enqueue = [&](std::size_t i) {
      AssetCatalogue::Entry& e = catalogue_.entries_[i];
      // Passes over entries already queued, being made, done or holding a result, including a name
      // given twice in `first`.
      if (taken[i] || e.state != AssetCatalogue::State::Idle || e.held) return;
      taken[i] = true;
      e.state = AssetCatalogue::State::Queued;
      queue_.push_back(i);
    };
    for (const std::string& name : first) {
      // The same name may exist in several kinds, and each match is queued. Unknown names are
      // ignored.
      for (const AssetCatalogue::Kind& k : catalogue_.kinds_) {
        if (auto it = k.byName.find(name); it != k.byName.end()) enqueue(it->second);
      }
    }
    for (std::size_t i = 0; i < catalogue_.entries_.size(); ++i) enqueue(i);
  }
  // With no threads the entries stay Queued, and load() makes them when they are asked for.
  for (int i = 0; i < std::max(threads, 0); ++i) threads_.emplace_back([this] { work(); });
  // Off the critical path too: what a run stopped mid-write left behind.
  if (!threads_.empty()) {
    // Captures its own copy of the cache, so it needs neither the lock nor this object.
    threads_.emplace_back([cache] { cache.removeLeftovers(std::chrono::minutes(10)); });
  }
}

AssetPrefetch::~AssetPrefetch() {
  {
    std::lock_guard lock(catalogue_.mutex_);
    stop_ = true;
    for (std::size_t i = next_; i < queue_.size(); ++i) {
      AssetCatalogue::Entry& e = catalogue_.entries_[queue_[i]];
      // Back to Idle, so that a later AssetPrefetch can queue them again. Running entries are left
      // to their makers.
      if (e.state == AssetCatalogue::State::Queued) e.state = AssetCatalogue::State::Idle;
    }
    next_ = queue_.size();
  }
  // Joined after the lock is released, because workers need it to record their last result.
  for (std::thread& t : threads_) t.join();
}

void AssetPrefetch::finish() {
  std::unique_lock lock(catalogue_.mutex_);
  // An exhausted queue is not enough, since the last assets may still be in the making; `busy_`
  // counts those. Without threads nothing would ever advance `next_`, so it returns at once.
  catalogue_.done_.wait(lock, [&] { return (next_ >= queue_.size() && busy_ == 0) || threads_.empty(); });
}

// Holds the lock except while prepare() runs. Claiming an entry (advancing `next_` and setting
// Running) happens under it, so no two workers take the same one.
void AssetPrefetch::work() {
  AssetCatalogue& c = catalogue_;
  std::unique_lock lock(c.mutex_);
  for (;;) {
    while (next_ < queue_.size() && c.entries_[queue_[next_]].state != AssetCatalogue::State::Queued) ++next_;
    // Entries that load() took over were skipped just above, which can use up the queue without
    // any work done.
    if (stop_ || next_ >= queue_.size()) break;
    AssetCatalogue::Entry& e = c.entries_[queue_[next_++]];
    e.state = AssetCatalogue::State::Running;
    ++busy_;
    const AssetDiskCache cache = c.disk();
    lock.unlock();
    bool stored = false;
    AssetPtr made = c.prepare(e, cache, stored);
    lock.lock();
    --busy_;
    e.state = AssetCatalogue::State::Done;
    // Without a cache file the work would be lost; a waiting request takes it either way.
    if (made && (!stored || e.wanted)) e.held = std::move(made);
    // Cleared with the state change, before the waiters wake and look for `held`.
    e.wanted = false;
    c.done_.notify_all();
  }
  // Needed when the rest of the queue was only skipped: `next_` reached the end after the last
  // notification, and finish() has to look again.
  c.done_.notify_all();
}

}  // namespace sniper

// Begin/end bookkeeping of touching collider pairs; see contact_tracker.hpp.
#include "platform/physics/contact_tracker.hpp"

#include <algorithm>

namespace sniper::physics_detail {

// Keeps touching pairs sorted by key, each stamped with the scan that last saw it. touch() renews
// or inserts a pair, and endScan() reports and drops those with an older stamp, so beginScan()
// must come first.
bool ContactTracker::touch(std::uint32_t a, std::uint32_t b) {
  const std::uint64_t k = key(a, b);
  auto it =
      std::lower_bound(pairs_.begin(), pairs_.end(), k, [](const Entry& e, std::uint64_t v) { return e.key < v; });
  if (it != pairs_.end() && it->key == k) {
    it->stamp = stamp_;
    return false;
  }
  // Inserting at the lower bound keeps the order the binary search relies on.
  pairs_.insert(it, Entry{k, {a, b}, stamp_});
  return true;
}

void ContactTracker::endScan(std::vector<Pair>& ended) {
  for (const Entry& e : pairs_) {
    if (e.stamp != stamp_) ended.push_back(e.pair);
  }
  std::erase_if(pairs_, [this](const Entry& e) { return e.stamp != stamp_; });
}

void ContactTracker::forget(std::uint32_t collider) {
  std::erase_if(pairs_, [collider](const Entry& e) { return e.pair.a == collider || e.pair.b == collider; });
}

}  // namespace sniper::physics_detail

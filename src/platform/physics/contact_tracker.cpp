// Begin/end bookkeeping of touching collider pairs; see contact_tracker.hpp.
#include "platform/physics/contact_tracker.hpp"

namespace sniper::physics_detail {

bool ContactTracker::touch(std::uint32_t a, std::uint32_t b) {
  // An existing entry is left as it is, so its a/b order stays that of the begin; hence the
  // separate stamp update. A second touch in the same scan returns false.
  auto [it, inserted] = pairs_.try_emplace(key(a, b), Entry{{a, b}, stamp_});
  it->second.stamp = stamp_;
  return inserted;
}

void ContactTracker::endScan(std::vector<Pair>& ended) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.stamp != stamp_) {
      ended.push_back(it->second.pair);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
}

// If the collider still touches something, the next touch() reports that pair as new.
void ContactTracker::forget(std::uint32_t collider) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.pair.a == collider || it->second.pair.b == collider) {
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sniper::physics_detail

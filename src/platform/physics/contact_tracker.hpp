// Remembers which collider pairs touched in the previous step, so the world reports a pair once when it starts
// touching and once when it stops, not every step in between. Colliders are slot indices; the world drops a slot's
// pairs before the slot can be reused.
#pragma once

#include <cstdint>
#include <vector>

namespace sniper::physics_detail {

class ContactTracker {
 public:
  struct Pair {
    std::uint32_t a;
    std::uint32_t b;
  };

  // Starts a new step's scan.
  void beginScan() { ++stamp_; }
  // Marks the pair as touching in this scan; true when it did not touch in the previous one.
  bool touch(std::uint32_t a, std::uint32_t b);
  // Pairs touching before that were not touched in this scan, in the a/b order of their begin; they are forgotten.
  void endScan(std::vector<Pair>& ended);
  // Forgets every pair of a collider without reporting them.
  void forget(std::uint32_t collider);
  std::size_t size() const { return pairs_.size(); }

 private:
  struct Entry {
    std::uint64_t key;
    Pair pair;
    std::uint32_t stamp;
  };
  static std::uint64_t key(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
  }

  // Sorted by key, in one block of memory held from step to step: a new touch takes no allocation of its own, only
  // a pair count beyond any seen before grows it.
  std::vector<Entry> pairs_ = reserved();
  static std::vector<Entry> reserved() {
    std::vector<Entry> v;
    v.reserve(256);
    return v;
  }
  std::uint32_t stamp_ = 0;
};

}  // namespace sniper::physics_detail

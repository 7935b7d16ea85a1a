// Remembers which collider pairs touched in the previous step, so the world reports a pair once when it starts
// touching and once when it stops, not every step in between. Colliders are slot indices; the world drops a slot's
// pairs before the slot can be reused.
#pragma once

#include <cstdint>
#include <unordered_map>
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
    Pair pair;
    std::uint32_t stamp;
  };
  static std::uint64_t key(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
  }

  std::unordered_map<std::uint64_t, Entry> pairs_;
  std::uint32_t stamp_ = 0;
};

}  // namespace sniper::physics_detail

// Replaces the global operator new and delete of the benchmark program with counting ones over malloc and free.
#include "alloc_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace sniper::bench {
namespace {

std::atomic<bool> gCounting{false};
std::atomic<std::uint64_t> gCount{0};

void* allocate(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gCount.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void countAllocations(bool on) { gCounting.store(on); }
std::uint64_t allocationCount() { return gCount.load(); }

}  // namespace sniper::bench

void* operator new(std::size_t size) { return sniper::bench::allocate(size); }
void* operator new[](std::size_t size) { return sniper::bench::allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// Counts the program's heap allocations (operator new) while counting is on, so that a benchmark can report how
// many a steady frame makes.
#pragma once

#include <cstdint>

namespace sniper::bench {

void countAllocations(bool on);
std::uint64_t allocationCount();

}  // namespace sniper::bench

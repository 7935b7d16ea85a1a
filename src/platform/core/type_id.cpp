/*
 * Hands out class ids and fills the sparse table of cast offsets that componentAs() reads.
 */
#include "platform/core/type_id.hpp"

namespace sniper::detail {

CastTable gCastTable;

int newTypeId() {
  static int next = 0;
  return next++;
}

void CastTable::store(int from, int to, std::int32_t offset) {
  if (from < 0 || to < 0) return;
  if (static_cast<std::size_t>(from) >= rows_.size()) rows_.resize(static_cast<std::size_t>(from) + 1);
  std::vector<std::int32_t>& row = rows_[static_cast<std::size_t>(from)];
  // New gaps read as kUnknown: storing column 5 in a row of 2 fills 2 to 4.
  if (static_cast<std::size_t>(to) >= row.size()) row.resize(static_cast<std::size_t>(to) + 1, kUnknown);
  row[static_cast<std::size_t>(to)] = offset;
}

}  // namespace sniper::detail

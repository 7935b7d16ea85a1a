/*
 * Keeps settings in a sorted in-memory map whose values are either an integer or a float. Reads
 * never convert: a key set to the float 2.5 gives 0 from getInt, though hasKey is true.
 */
#include "platform/core/key_value_store.hpp"

namespace sniper {

std::int32_t MemoryStore::getInt(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : 0;
}

float MemoryStore::getFloat(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : 0.0f;
}

bool MemoryStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Replaces whatever the key held, so an earlier float becomes an integer.
void MemoryStore::setInt(std::string_view key, std::int32_t value) {
  values_.insert_or_assign(std::string(key), value);
}

void MemoryStore::setFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }

std::vector<std::pair<std::string, KeyValueStore::Value>> MemoryStore::entries() const {
  return {values_.begin(), values_.end()};
}

}  // namespace sniper

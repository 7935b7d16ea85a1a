// The saved-settings interface the game reads and writes: string keys to 32-bit integers or floats, absent reads as
// 0. The SQLite-backed store (platform/store) implements it; MemoryStore serves tests and the first frames.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sniper {

class KeyValueStore {
 public:
  using Value = std::variant<std::int32_t, float>;
  virtual ~KeyValueStore() = default;
  virtual std::int32_t getInt(std::string_view key) const = 0;  // absent or a float: 0
  virtual float getFloat(std::string_view key) const = 0;       // absent or an int: 0
  virtual bool hasKey(std::string_view key) const = 0;
  virtual void setInt(std::string_view key, std::int32_t value) = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  // Every key, sorted.
  virtual std::vector<std::pair<std::string, Value>> entries() const = 0;
};

class MemoryStore final : public KeyValueStore {
 public:
  std::int32_t getInt(std::string_view key) const override;
  float getFloat(std::string_view key) const override;
  bool hasKey(std::string_view key) const override;
  void setInt(std::string_view key, std::int32_t value) override;
  void setFloat(std::string_view key, float value) override;
  std::vector<std::pair<std::string, Value>> entries() const override;

 private:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace sniper

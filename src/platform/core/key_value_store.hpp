// The saved-settings interface the game reads and writes: string keys to 32-bit integers or floats, absent reads as
// 0. The SQLite-backed store (platform/store) implements it; MemoryStore serves tests and the first frames.
//
// One player action that writes several keys (a purchase, a level completed, a reset of the options) holds a Batch
// while it writes them: the keys then reach the disk in one commit when the last open batch ends, so a game killed
// at any moment keeps the action whole or not at all. Reads see every write at once, batch or not.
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

  // At exit: tries once more to save what could not be saved, and describes what is still unsaved (empty when
  // everything is on disk, or when the store never meant to keep anything).
  virtual std::string saveBeforeExit() { return {}; }

  // Batches nest; the writes are committed together when the outermost one ends.
  class Batch {
   public:
    explicit Batch(KeyValueStore& store) : store_(store) { store_.beginBatch(); }
    ~Batch() { store_.endBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    KeyValueStore& store_;
  };

 protected:
  virtual void beginBatch() {}
  virtual void endBatch() {}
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

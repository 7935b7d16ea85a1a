// The disk cache of generated assets: one file per asset, `<folder>/<kind>/<name>.asset`, holding a header (magic,
// layout, the generator's key, the name, payload size and checksum) and the payload bytes. A file is trusted only
// when every part of the header matches and the payload is complete and checks out; anything else reads as a miss,
// so a changed generator, a truncated write or a damaged disk block all end in the asset being made again.
// Files are written under a temporary name and renamed into place, so a reader (another thread or another
// process starting at the same time) sees either the old file, the new one or none, never half of one.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sniper {

using AssetBytes = std::vector<std::uint8_t>;

// 64-bit checksum of a byte run (not cryptographic: it is there to catch damage, not tampering).
std::uint64_t assetChecksum(std::span<const std::uint8_t> bytes);

class AssetDiskCache {
 public:
  // What a read found.
  enum class Status { Hit, Missing, Stale, Damaged };

  explicit AssetDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The folder the game caches in: $SNIPER_CACHE_DIR when set (tests and CI point it at a temporary folder), else
  // $XDG_CACHE_HOME/sniper, else ~/.cache/sniper; empty when none of them can be worked out.
  static std::filesystem::path defaultFolder();

  // True for names that are safe as one file name (letters, digits, '_', '-', '.', not starting with '.').
  static bool isCacheableName(std::string_view name);

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path pathOf(std::string_view kind, std::string_view name) const;

  // The payload stored for (kind, name) under `key`, when the file is there, current and intact.
  std::optional<AssetBytes> read(std::string_view kind, std::string_view name, std::uint64_t key,
                                 Status* status = nullptr) const;
  // A cheap look without reading the payload: header current and file of the right size.
  bool looksCurrent(std::string_view kind, std::string_view name, std::uint64_t key) const;
  // Stores atomically (temporary file, then rename). False, with the reason in `error`, when it cannot.
  bool write(std::string_view kind, std::string_view name, std::uint64_t key, std::span<const std::uint8_t> payload,
             std::string* error = nullptr) const;
  // Deletes temporary files older than `age` that a run which stopped mid-write left behind (younger ones may
  // belong to a program writing right now). Returns how many went.
  int removeLeftovers(std::chrono::seconds age) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace sniper

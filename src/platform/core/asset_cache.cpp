// The file layout (host byte order; a machine of the other order simply misses and makes its own):
//   0  "SNIPERAC"      magic
//   8  u32             layout version
//  12  u32             name length n
//  16  u64             key (the generator's version)
//  24  u64             payload size
//  32  u64             payload checksum
//  40  u64             checksum of bytes 0..39 and the name
//  48  n bytes         name
//  48+n                payload
#include "platform/core/asset_cache.hpp"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/core/input_file.hpp"

namespace sniper {
namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'S', 'N', 'I', 'P', 'E', 'R', 'A', 'C'};
// Bump this when the offsets or fields of the header change: a file with another layout version
// then reads as Stale and is made again.
constexpr std::uint32_t kLayoutVersion = 1;
// 8 bytes of magic, two 4-byte fields and four 8-byte fields: 8 + 2*4 + 4*8 = 48.
constexpr std::size_t kHeaderSize = 48;
constexpr std::size_t kMaxNameLength = 128;

// The header fields that differ from asset to asset. Magic, layout version and header checksum are
// filled in by encodeHeader() and checked by readHeader(), so they have no place here.
struct Header {
  std::uint32_t nameLength = 0;
  std::uint64_t key = 0;
  std::uint64_t payloadSize = 0;
  std::uint64_t payloadChecksum = 0;
};

// Copies through memcpy because a byte buffer need not be aligned for T.
template <typename T>
void put(std::uint8_t* at, T value) {
  std::memcpy(at, &value, sizeof value);
}
template <typename T>
T take(const std::uint8_t* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// `fixed` must point at 40 readable bytes: the header up to, but not including, the checksum field
// itself. The name is joined on, so damage to it shows up too.
std::uint64_t headerChecksum(const std::uint8_t* fixed, std::string_view name) {
  std::vector<std::uint8_t> bytes(fixed, fixed + 40);
  bytes.insert(bytes.end(), name.begin(), name.end());
  return assetChecksum(bytes);
}

std::array<std::uint8_t, kHeaderSize> encodeHeader(const Header& h, std::string_view name) {
  std::array<std::uint8_t, kHeaderSize> out{};
  std::memcpy(out.data(), kMagic, sizeof kMagic);
  put(out.data() + 8, kLayoutVersion);
  put(out.data() + 12, h.nameLength);
  put(out.data() + 16, h.key);
  put(out.data() + 24, h.payloadSize);
  put(out.data() + 32, h.payloadChecksum);
  // Must come last, since it sums the 40 bytes written above.
  put(out.data() + 40, headerChecksum(out.data(), name));
  return out;
}

// unique_ptr skips the deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reads and checks the header and the name. Missing: no file; Damaged: not one of our headers, or another name.
AssetDiskCache::Status readHeader(std::FILE* f, std::string_view name, Header& h) {
  std::array<std::uint8_t, kHeaderSize> raw{};
  if (std::fread(raw.data(), 1, raw.size(), f) != raw.size()) return AssetDiskCache::Status::Damaged;
  if (std::memcmp(raw.data(), kMagic, sizeof kMagic) != 0) return AssetDiskCache::Status::Damaged;
  // Checked before the remaining fields, whose offsets only hold for this layout. Stale rather
  // than Damaged, so the catalogue replaces the file without a damage message.
  if (take<std::uint32_t>(raw.data() + 8) != kLayoutVersion) return AssetDiskCache::Status::Stale;
  h.nameLength = take<std::uint32_t>(raw.data() + 12);
  // Compared with the requested name before the string below is sized, so a damaged length cannot
  // ask for a huge buffer.
  if (h.nameLength != name.size()) return AssetDiskCache::Status::Damaged;
  std::string stored(h.nameLength, '\0');
  if (std::fread(stored.data(), 1, stored.size(), f) != stored.size() || stored != name) {
    return AssetDiskCache::Status::Damaged;
  }
  if (take<std::uint64_t>(raw.data() + 40) != headerChecksum(raw.data(), name)) return AssetDiskCache::Status::Damaged;
  // The fields are handed over only after the checksum has matched. Hit from here speaks for the
  // header and name alone; key, file size and payload are left to the caller.
  h.key = take<std::uint64_t>(raw.data() + 16);
  h.payloadSize = take<std::uint64_t>(raw.data() + 24);
  h.payloadChecksum = take<std::uint64_t>(raw.data() + 32);
  return AssetDiskCache::Status::Hit;
}

// Each step can be undone (a shift-xor, or a multiplication by an odd number), so two different
// inputs never give the same result, while high bits get spread into the low ones.
std::uint64_t mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return h;
}

}  // namespace

std::uint64_t assetChecksum(std::span<const std::uint8_t> bytes) {
  // Four independent multiply-xor lanes over 8-byte words keep the CPU busy enough to check a 5 MB music track in
  // about a millisecond; the lanes and the tail are folded together with a strong finaliser.
  constexpr std::uint64_t kPrime = 0x100000001B3ull;
  // Different starting values, so equal words in two lanes do not leave the lanes equal.
  std::uint64_t lane[4] = {0xCBF29CE484222325ull, 0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull};
  const std::uint8_t* p = bytes.data();
  std::size_t n = bytes.size();
  // Whole 32-byte blocks go through the lanes and the rest byte by byte: 70 bytes make two rounds
  // and a tail of 6.
  while (n >= 32) {
    for (int i = 0; i < 4; ++i) lane[i] = (lane[i] ^ take<std::uint64_t>(p + 8 * i)) * kPrime;
    p += 32;
    n -= 32;
  }
  // The different factors make the order of the lanes count; a plain xor would give the same
  // result with two lanes swapped.
  std::uint64_t h = mix(lane[0]) ^ (mix(lane[1]) * 3) ^ (mix(lane[2]) * 5) ^ (mix(lane[3]) * 7);
  while (n > 0) {
    h = (h ^ *p++) * kPrime;
    --n;
  }
  // The full length goes in here, as `n` has been counted down to 0 by now.
  return mix(h ^ bytes.size());
}

fs::path AssetDiskCache::defaultFolder() {
  if (const char* own = std::getenv("SNIPER_CACHE_DIR"); own && *own) return fs::path(own);
  // The XDG rules ignore a relative XDG_CACHE_HOME.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "sniper";
  }
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "sniper";
  // An empty folder turns the cache off: read() and looksCurrent() miss, write() fails and
  // removeLeftovers() does nothing.
  return {};
}

// Applied to kinds as well as names. With no '/' and no leading '.', neither can lead pathOf() out
// of the cache folder.
bool AssetDiskCache::isCacheableName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
  for (char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

fs::path AssetDiskCache::pathOf(std::string_view kind, std::string_view name) const {
  return folder_ / std::string(kind) / (std::string(name) + ".asset");
}

// Checks go from cheap to costly: names, header, key, file size, then the payload and its
// checksum. `status` may be null; when given it is set on every path.
std::optional<AssetBytes> AssetDiskCache::read(std::string_view kind, std::string_view name, std::uint64_t key,
                                               Status* status) const {
  Status ignored;
  Status& s = status ? *status : ignored;
  s = Status::Missing;
  if (folder_.empty() || !isCacheableName(name) || !isCacheableName(kind)) return std::nullopt;
  std::uintmax_t size = 0;
  std::string why;
  InputFile f = openInputFile(pathOf(kind, name), why, &size);
  if (!f) {
    // Something at the path that is no file of ours (a pipe, a device, a folder) is made again like any damage.
    std::error_code ec;
    const fs::file_status st = fs::status(pathOf(kind, name), ec);
    if (fs::exists(st) && !fs::is_regular_file(st)) s = Status::Damaged;
    return std::nullopt;
  }
  Header h;
  s = readHeader(f.get(), name, h);
  if (s != Status::Hit) return std::nullopt;
  if (h.key != key) {
    s = Status::Stale;
    return std::nullopt;
  }
  // Settles the size before the payload is allocated, so the buffer is never larger than the file.
  // A 4-byte name with 1000 payload bytes needs 48 + 4 + 1000 = 1052.
  if (size != kHeaderSize + h.nameLength + h.payloadSize) {
    s = Status::Damaged;
    return std::nullopt;
  }
  AssetBytes payload(h.payloadSize);
  // readHeader() has consumed the header and the name, so the stream stands at the first payload
  // byte.
  if (std::fread(payload.data(), 1, payload.size(), f.get()) != payload.size() ||
      assetChecksum(payload) != h.payloadChecksum) {
    s = Status::Damaged;
    return std::nullopt;
  }
  s = Status::Hit;
  return payload;
}

// The payload checksum is not compared, so damage that keeps the file's length passes here and is
// only found by read().
bool AssetDiskCache::looksCurrent(std::string_view kind, std::string_view name, std::uint64_t key) const {
  if (folder_.empty() || !isCacheableName(name) || !isCacheableName(kind)) return false;
  std::uintmax_t size = 0;
  std::string why;
  InputFile f = openInputFile(pathOf(kind, name), why, &size);
  if (!f) return false;
  Header h;
  if (readHeader(f.get(), name, h) != Status::Hit || h.key != key) return false;
  return size == kHeaderSize + h.nameLength + h.payloadSize;
}

bool AssetDiskCache::write(std::string_view kind, std::string_view name, std::uint64_t key,
                           std::span<const std::uint8_t> payload, std::string* error) const {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (folder_.empty()) return fail("no cache folder");
  if (!isCacheableName(name) || !isCacheableName(kind)) return fail("'" + std::string(name) + "' is not a file name");
  const fs::path path = pathOf(kind, name);
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) return fail("cannot make '" + path.parent_path().string() + "': " + ec.message());

  // Unique per process and per write, so two writers never share a temporary file.
  static std::atomic<std::uint64_t> serial{0};
  // Placed beside the target, so the rename stays within one folder. The name looks like
  // `shot.asset.tmp-4242-7`, and removeLeftovers() searches for its `.asset.tmp-` part.
  const fs::path temp = path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
  Header h;
  h.nameLength = static_cast<std::uint32_t>(name.size());
  h.key = key;
  h.payloadSize = payload.size();
  h.payloadChecksum = assetChecksum(payload);
  const auto header = encodeHeader(h, name);
  bool ok = false;
  {
    File f(std::fopen(temp.c_str(), "wb"));
    if (!f) return fail("cannot write '" + temp.string() + "': " + std::strerror(errno));
    ok = std::fwrite(header.data(), 1, header.size(), f.get()) == header.size() &&
         std::fwrite(name.data(), 1, name.size(), f.get()) == name.size() &&
         std::fwrite(payload.data(), 1, payload.size(), f.get()) == payload.size() && std::fflush(f.get()) == 0;
    // release() keeps the File from closing the stream a second time. fclose stands before `&& ok`
    // so that it runs even after a failed write, and its own result counts because buffered data
    // may fail only now.
    ok = std::fclose(f.release()) == 0 && ok;
  }
  if (!ok) {
    fs::remove(temp, ec);
    return fail("cannot write '" + temp.string() + "' (disk full?)");
  }
  // Replaces an older file of the same name in one step.
  fs::rename(temp, path, ec);
  if (ec) {
    // Taken before the remove below, which overwrites `ec`.
    const std::string why = ec.message();
    fs::remove(temp, ec);
    return fail("cannot move '" + temp.string() + "' into place: " + why);
  }
  return true;
}

int AssetDiskCache::removeLeftovers(std::chrono::seconds age) const {
  if (folder_.empty()) return 0;
  int removed = 0;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  // increment() sets `ec` afresh, so trouble with a single file does not end the walk; only a
  // failure to move on does.
  for (fs::recursive_directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    // Depth 0 is the cache folder itself and depth 1 a kind's folder, where write() puts its
    // temporary files.
    if (it.depth() > 1 || !it->is_regular_file(ec) || p.filename().string().find(".asset.tmp-") == std::string::npos) {
      continue;
    }
    const auto written = fs::last_write_time(p, ec);
    // A file that another process removed first is not counted.
    if (!ec && now - written > age && fs::remove(p, ec)) ++removed;
  }
  return removed;
}

}  // namespace sniper

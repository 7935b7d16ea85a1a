// The texture side of the asset catalogue: pictures are stored as their size and raw RGBA bytes, so a picture read
// back from the cache is byte for byte the one its painter made.
#include "platform/render/procedural_textures.hpp"

#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/asset_catalogue.hpp"
#include "platform/core/diag.hpp"
#include "platform/render/procedural_canvas.hpp"

namespace sniper::render {
namespace {

struct Pictures {
  Pictures();
  std::mutex mutex;
  int kind;
  std::deque<std::string> names;       // stable storage for the views below
  std::vector<std::string_view> list;  // what proceduralTextureNames() hands out
  std::map<std::string, TextureWrap, std::less<>> wraps;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
};

constexpr std::uint32_t kMaxSide = 8192;

AssetBytes encodeImage(const void* asset) {
  const auto& img = *static_cast<const Image*>(asset);
  const std::uint32_t size[2] = {static_cast<std::uint32_t>(img.width()), static_cast<std::uint32_t>(img.height())};
  const std::size_t pixels = std::size_t{size[0]} * size[1] * 4;
  AssetBytes out(sizeof size + pixels);
  std::memcpy(out.data(), size, sizeof size);
  if (pixels) std::memcpy(out.data() + sizeof size, img.data(), pixels);
  return out;
}

AssetPtr decodeImage(std::string_view, std::span<const std::uint8_t> bytes) {
  std::uint32_t size[2];
  if (bytes.size() < sizeof size) return nullptr;
  std::memcpy(size, bytes.data(), sizeof size);
  if (size[0] > kMaxSide || size[1] > kMaxSide) return nullptr;
  const std::size_t pixels = std::size_t{size[0]} * size[1] * 4;
  if (bytes.size() != sizeof size + pixels) return nullptr;
  auto img = std::make_shared<Image>(static_cast<int>(size[0]), static_cast<int>(size[1]));
  if (pixels) std::memcpy(img->data(), bytes.data() + sizeof size, pixels);
  return img;
}

Pictures::Pictures()
    : kind(AssetCatalogue::shared().addKind("textures", kPaintKitVersion, {encodeImage, decodeImage})) {}

Pictures& pictures() {
  static Pictures p;
  return p;
}

Image checker() {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      img.setPixel(x, y, ((x / 8 + y / 8) % 2) ? glm::u8vec4(255, 0, 255, 255) : glm::u8vec4(0, 0, 0, 255));
    }
  }
  return img;
}

}  // namespace

bool registerProceduralTexture(std::string name, std::uint32_t version, TextureWrap wrap, Painter paint) {
  Pictures& p = pictures();
  std::lock_guard lock(p.mutex);
  // Not a const Image: proceduralImage() may move the pixels out of the only copy.
  auto generate = [paint = std::move(paint)]() -> AssetPtr { return std::make_shared<Image>(paint()); };
  if (!AssetCatalogue::shared().add(p.kind, name, version, std::move(generate))) return false;
  p.names.push_back(name);
  p.list.assign(p.names.begin(), p.names.end());
  p.wraps.emplace(std::move(name), wrap);
  return true;
}

std::span<const std::string_view> proceduralTextureNames() {
  Pictures& p = pictures();
  std::lock_guard lock(p.mutex);
  return p.list;
}

Image proceduralImage(std::string_view name) {
  if (auto img = std::static_pointer_cast<const Image>(AssetCatalogue::shared().load(pictures().kind, name))) {
    // Nobody else holds it: move the pixels out instead of copying a few megabytes.
    if (img.use_count() == 1) return std::move(*std::const_pointer_cast<Image>(img));
    return *img;
  }
  diag("RENDER", "unknown procedural texture '" + std::string(name) + "'; using a checker");
  return checker();
}

Image paintProceduralImage(std::string_view name) {
  auto img = std::static_pointer_cast<const Image>(AssetCatalogue::shared().generate(pictures().kind, name));
  return img ? *img : Image();
}

int proceduralTextureKind() { return pictures().kind; }

std::shared_ptr<Texture> proceduralTexture(std::string_view name) {
  Pictures& p = pictures();
  TextureSettings settings;
  bool known = false;
  {
    std::lock_guard lock(p.mutex);
    if (auto it = p.textures.find(name); it != p.textures.end()) return it->second;
    if (auto it = p.wraps.find(name); it != p.wraps.end()) {
      settings.wrap = it->second;
      known = true;
    }
  }
  // A registered picture is painted or read when it is first drawn or measured, outside the lock; an unknown name
  // gets its checker (and its one diagnostic) now.
  auto texture = known ? Texture::fromSource([n = std::string(name)] { return proceduralImage(n); }, settings)
                       : Texture::fromImage(proceduralImage(name), settings);
  std::lock_guard lock(p.mutex);
  return p.textures.emplace(std::string(name), std::move(texture)).first->second;
}

}  // namespace sniper::render

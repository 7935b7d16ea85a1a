// The name -> painter table and the texture cache.
#include "platform/render/procedural_textures.hpp"

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "platform/core/diag.hpp"
#include "platform/render/procedural_generators.hpp"

namespace sniper::render {
namespace {

// Ties each texture name to a painter and a wrap mode in one table, from which the name list, the
// image lookup and the cached textures all work. proceduralTexture() takes its wrap from the table
// and its pixels from proceduralImage(), then keeps the result. The table is built on first use
// and not changed afterwards.
struct Entry {
  std::string_view name;
  std::function<Image()> paint;
  TextureWrap wrap;
};

const TextureWrap kClamp = TextureWrap::Clamp;
const TextureWrap kRepeat = TextureWrap::Repeat;

const std::vector<Entry>& entries() {
  static const std::vector<Entry> table = [] {
    std::vector<Entry> t = {
        {"crosshair", art::crosshair, kClamp},
        {"scope", art::scope, kClamp},
        {"blood_overlay", art::bloodOverlay, kClamp},
        {"lock_ring", art::lockRing, kClamp},
        {"marker", art::marker, kClamp},
        {"pad_bg", art::padBackground, kClamp},
        {"pad_knob", art::padKnob, kClamp},
        {"dial_zoom0", [] { return art::zoomDial(0); }, kClamp},
        {"dial_zoom1", [] { return art::zoomDial(1); }, kClamp},
        {"dial_zoom2", [] { return art::zoomDial(2); }, kClamp},
        {"button", [] { return art::button(false); }, kClamp},
        {"button_pressed", [] { return art::button(true); }, kClamp},
        {"panel", art::panel, kClamp},
        {"ramp_fire", art::fireRamp, kClamp},
        {"soft_spot", art::softSpot, kClamp},
        {"ground_asphalt", art::asphalt, kRepeat},
        {"concrete", art::concrete, kRepeat},
        {"brick", art::brick, kRepeat},
        {"window_grid", art::windowGrid, kRepeat},
        {"grass", art::grass, kRepeat},
        {"noise", art::noise, kRepeat},
    };
    for (int i = 0; i < static_cast<int>(std::size(art::kIconNames)); ++i) {
      // The index is captured by value because the painter runs long after the loop variable is
      // gone.
      t.push_back({art::kIconNames[i], [i] { return art::icon(i); }, kClamp});
    }
    return t;
  }();
  return table;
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

std::span<const std::string_view> proceduralTextureNames() {
  // Static storage keeps the returned span valid after the call.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n;
    for (const Entry& e : entries()) n.push_back(e.name);
    return n;
  }();
  return names;
}

Image proceduralImage(std::string_view name) {
  for (const Entry& e : entries()) {
    // Paints anew on each call; only proceduralTexture() caches.
    if (e.name == name) return e.paint();
  }
  diag("RENDER", "unknown procedural texture '" + std::string(name) + "'; using a checker");
  return checker();
}

std::shared_ptr<Texture> proceduralTexture(std::string_view name) {
  static std::mutex mutex;
  // The transparent comparator lets find() take a string_view without building a string.
  static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
  // Held while painting too, so two threads asking for the same new name cannot both create it;
  // requests for other names wait meanwhile.
  std::lock_guard lock(mutex);
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  TextureSettings settings;
  // An unknown name matches nothing and keeps the default wrap. Its checker is cached like any
  // other texture, so repeated requests here do not log again.
  for (const Entry& e : entries()) {
    if (e.name == name) settings.wrap = e.wrap;
  }
  auto texture = Texture::fromImage(proceduralImage(name), settings);
  cache.emplace(std::string(name), texture);
  return texture;
}

}  // namespace sniper::render

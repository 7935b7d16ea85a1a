// Plain stand-ins, under the game's names, for the few pictures engine tests and the engine's own defaults ask for
// ("button", "pad_knob", "soft_spot", "ramp_fire"): the engine tests must not depend on the game's art, only on
// there being a picture by that name.
#include <algorithm>
#include <cmath>

#include "platform/render/procedural_textures.hpp"

namespace sniper::test {
namespace {

using render::Image;
using render::TextureWrap;

Image flat(int w, int h, glm::u8vec4 colour) { return Image(w, h, colour); }

// Grey value noise, so that a textured surface is not one flat colour.
Image speckle(int size) {
  Image img(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const auto v = static_cast<std::uint8_t>(90 + ((x * 7919 + y * 104729) ^ (x * y)) % 60);
      img.setPixel(x, y, {v, v, v, 255});
    }
  }
  return img;
}

// White at the centre fading out; also a stand-in ring or icon.
Image spot(int size) {
  Image img(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float r = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) / (size / 2.0f);
      img.setPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(255 * std::clamp(1.0f - r, 0.0f, 1.0f))});
    }
  }
  return img;
}

// White-hot through orange to transparent smoke, as the explosion shader expects of its ramp.
Image ramp() {
  Image img(256, 8);
  for (int x = 0; x < 256; ++x) {
    const float u = (x + 0.5f) / 256.0f;
    const glm::u8vec4 c(255, static_cast<std::uint8_t>(250 * (1.0f - u * 0.9f)),
                        static_cast<std::uint8_t>(220 * std::max(0.0f, 1.0f - u * 3.0f)),
                        static_cast<std::uint8_t>(255 * std::clamp((1.0f - u) * 1.5f, 0.0f, 1.0f)));
    for (int y = 0; y < 8; ++y) img.setPixel(x, y, c);
  }
  return img;
}

[[maybe_unused]] const bool kRegistered = [] {
  const TextureWrap clamp = TextureWrap::Clamp, repeat = TextureWrap::Repeat;
  render::registerProceduralTexture("ground_asphalt", 1, repeat, [] { return speckle(128); });
  render::registerProceduralTexture("noise", 1, repeat, [] { return speckle(64); });
  render::registerProceduralTexture("ramp_fire", 1, clamp, ramp);
  render::registerProceduralTexture("soft_spot", 1, clamp, [] { return spot(128); });
  render::registerProceduralTexture("crosshair", 1, clamp, [] { return spot(128); });
  render::registerProceduralTexture("lock_ring", 1, clamp, [] { return spot(128); });
  render::registerProceduralTexture("icon_pause", 1, clamp, [] { return spot(64); });
  render::registerProceduralTexture("icon_coin", 1, clamp, [] { return flat(64, 64, {240, 200, 60, 255}); });
  render::registerProceduralTexture("panel", 1, clamp, [] { return flat(64, 64, {30, 30, 40, 220}); });
  render::registerProceduralTexture("blood_overlay", 1, clamp, [] { return flat(64, 36, {150, 0, 0, 120}); });
  render::registerProceduralTexture("button", 1, clamp, [] { return flat(64, 24, {70, 70, 80, 255}); });
  render::registerProceduralTexture("button_pressed", 1, clamp, [] { return flat(64, 24, {40, 40, 50, 255}); });
  render::registerProceduralTexture("pad_knob", 1, clamp, [] { return spot(64); });
  return true;
}();

}  // namespace
}  // namespace sniper::test

// The game's textures, registered with the engine's texture registry by the names scenes and code use.
//
// Names and sizes (pixels):
//   HUD:      "crosshair" 128, "scope" 1024 (black surround, clear lens, mil-dot reticle), "blood_overlay" 1024x576,
//             "lock_ring" 256, "marker" 256
//   Controls: "pad_bg" 256, "pad_knob" 256, "dial_zoom0" / "dial_zoom1" / "dial_zoom2" 512 (low, middle, high step),
//             "button" 256x96, "button_pressed" 256x96, "panel" 512
//   Icons:    256, white on transparent (tintable) except the coloured "icon_coin" and "icon_cash":
//             "icon_fire", "icon_zoom", "icon_switch", "icon_auto", "icon_manual", "icon_pause", "icon_play",
//             "icon_restart", "icon_menu", "icon_next", "icon_lock", "icon_coin", "icon_cash", "icon_sound",
//             "icon_music"
//   Effects:  "ramp_fire" 256x8 (u = 0 white-hot core .. 1 transparent smoke; the explosion shader's ramp),
//             "soft_spot" 128 (white, alpha fading from the centre: blob shadows, glows, the default projector)
//   Surfaces (tile seamlessly): "ground_asphalt" 512, "concrete" 512, "brick" 512 (4 x 8 bricks), "window_grid" 512
//             (4 x 4 windows of a facade), "grass" 512, "noise" 256 (grey fractal noise)
//
// Changing what a painter makes? Raise its version in the table below: players' caches keep the old picture until
// then. (tests/game/assets/texture_catalogue_test.cpp holds a fingerprint of every picture and names the one to
// raise.)
#include <cstdint>
#include <functional>
#include <memory>

#include "game/assets/texture_painters.hpp"
#include "platform/render/font.hpp"
#include "platform/render/procedural_textures.hpp"

namespace sniper {

render::Font* art::painterFont() {
  thread_local const std::shared_ptr<render::Font> font = render::Font::load(render::Font::kDefaultBoldPath);
  return font.get();
}

namespace {

using render::TextureWrap;

struct Picture {
  const char* name;
  std::uint32_t version;
  TextureWrap wrap;
  std::function<render::Image()> paint;
};

const bool kRegistered = [] {
  const TextureWrap clamp = TextureWrap::Clamp, repeat = TextureWrap::Repeat;
  const Picture pictures[] = {
      {"crosshair", 1, clamp, art::crosshair},
      {"scope", 1, clamp, art::scope},
      {"blood_overlay", 1, clamp, art::bloodOverlay},
      {"lock_ring", 1, clamp, art::lockRing},
      {"marker", 1, clamp, art::marker},
      {"pad_bg", 1, clamp, art::padBackground},
      {"pad_knob", 1, clamp, art::padKnob},
      {"dial_zoom0", 1, clamp, [] { return art::zoomDial(0); }},
      {"dial_zoom1", 1, clamp, [] { return art::zoomDial(1); }},
      {"dial_zoom2", 1, clamp, [] { return art::zoomDial(2); }},
      {"button", 1, clamp, [] { return art::button(false); }},
      {"button_pressed", 1, clamp, [] { return art::button(true); }},
      {"panel", 2, clamp, art::panel},
      {"ramp_fire", 1, clamp, art::fireRamp},
      {"soft_spot", 1, clamp, art::softSpot},
      {"ground_asphalt", 1, repeat, art::asphalt},
      {"concrete", 1, repeat, art::concrete},
      {"brick", 1, repeat, art::brick},
      {"window_grid", 1, repeat, art::windowGrid},
      {"grass", 1, repeat, art::grass},
      {"noise", 1, repeat, art::noise},
      {"icon_fire", 1, clamp, [] { return art::icon(art::Icon::Fire); }},
      {"icon_zoom", 1, clamp, [] { return art::icon(art::Icon::Zoom); }},
      {"icon_switch", 1, clamp, [] { return art::icon(art::Icon::Switch); }},
      {"icon_auto", 1, clamp, [] { return art::icon(art::Icon::Auto); }},
      {"icon_manual", 1, clamp, [] { return art::icon(art::Icon::Manual); }},
      {"icon_pause", 1, clamp, [] { return art::icon(art::Icon::Pause); }},
      {"icon_play", 1, clamp, [] { return art::icon(art::Icon::Play); }},
      {"icon_restart", 1, clamp, [] { return art::icon(art::Icon::Restart); }},
      {"icon_menu", 1, clamp, [] { return art::icon(art::Icon::Menu); }},
      {"icon_next", 1, clamp, [] { return art::icon(art::Icon::Next); }},
      {"icon_lock", 1, clamp, [] { return art::icon(art::Icon::Lock); }},
      {"icon_coin", 1, clamp, [] { return art::icon(art::Icon::Coin); }},
      {"icon_cash", 1, clamp, [] { return art::icon(art::Icon::Cash); }},
      {"icon_sound", 1, clamp, [] { return art::icon(art::Icon::Sound); }},
      {"icon_music", 1, clamp, [] { return art::icon(art::Icon::Music); }},
  };
  for (const Picture& p : pictures) render::registerProceduralTexture(p.name, p.version, p.wrap, p.paint);
  return true;
}();

}  // namespace
}  // namespace sniper

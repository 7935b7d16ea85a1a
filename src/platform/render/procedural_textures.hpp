// The textures the game draws for itself: HUD overlays, pads, dial faces, buttons, icons, effect ramps and the
// surfaces the city is built from. proceduralImage() is pure CPU work (usable without GL, and what the tests
// check); proceduralTexture() wraps it in a cached Texture with fitting filtering and wrap.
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
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/render/image.hpp"
#include "platform/render/texture.hpp"

namespace sniper::render {

std::span<const std::string_view> proceduralTextureNames();

// The picture for a name; an unknown name gives a 64x64 magenta/black checker and one diag line.
Image proceduralImage(std::string_view name);

// Cached: the same name gives the same Texture for the whole run.
std::shared_ptr<Texture> proceduralTexture(std::string_view name);

}  // namespace sniper::render

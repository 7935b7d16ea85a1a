// The individual procedural texture painters (internal), grouped by the file they live in.
#pragma once

#include "platform/render/image.hpp"

namespace sniper::render::art {

// procedural_hud.cpp
Image crosshair();
Image scope();
Image bloodOverlay();
Image lockRing();
Image marker();
Image padBackground();
Image padKnob();
Image zoomDial(int step);  // 0, 1, 2
Image button(bool pressed);
Image panel();
Image fireRamp();
Image softSpot();

// procedural_icons.cpp
Image icon(int which);  // index into kIconNames
inline constexpr const char* kIconNames[] = {"icon_fire",  "icon_zoom", "icon_switch",  "icon_auto",  "icon_manual",
                                             "icon_pause", "icon_play", "icon_restart", "icon_menu",  "icon_next",
                                             "icon_lock",  "icon_coin", "icon_cash",    "icon_sound", "icon_music"};

// procedural_surfaces.cpp
Image asphalt();
Image concrete();
Image brick();
Image windowGrid();
Image grass();
Image noise();

}  // namespace sniper::render::art

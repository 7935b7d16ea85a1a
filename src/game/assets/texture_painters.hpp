// The painters behind the game's texture catalogue (texture_catalogue.cpp), grouped by the file they live in. They
// draw with the engine's canvas (procedural_canvas.hpp) and may run on any thread.
#pragma once

#include "platform/render/image.hpp"

namespace sniper::render {
class Font;
}

namespace sniper::art {

using render::Image;

// The bold DejaVu Sans for lettering, one per thread: the program's shared fonts belong to the main thread, and a
// painter may run on a worker. nullptr (reported once per thread) when the font is not installed.
render::Font* painterFont();

// texture_hud.cpp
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

// texture_icons.cpp
// In the order the icon painter draws them.
enum class Icon { Fire, Zoom, Switch, Auto, Manual, Pause, Play, Restart, Menu, Next, Lock, Coin, Cash, Sound, Music };
Image icon(Icon which);
// The program's own icon for desktops and launchers: a city skyline at dusk through a scope, on a dark tile.
Image appIcon();

// texture_surfaces.cpp
Image asphalt();
Image concrete();
Image brick();
Image windowGrid();
Image grass();
Image noise();

}  // namespace sniper::art

// Immediate-mode GUI for components' onGUI(), drawn over the canvases of the current world (see gui_system.hpp
// for the passes). Rectangles are GUI pixels: origin at the top left of the screen, y down; positive angles turn
// clockwise on screen. Everything drawn is tinted by color() and transformed by matrix().
//
// Drawing records only in the paint pass, so a component that draws in onGUI draws once per frame although onGUI
// runs twice; calls in the layout pass are ignored, and calls outside onGUI are ignored with one log line per run.
// Without a world or GUI service every call does nothing (and button() returns false).
//
//   void Crosshair::onGUI() {
//     if (!CrosshairImg) return;
//     Gui::setColor({1, 1, 1, 0.8f});
//     Gui::drawTexture({Screen::width() * 0.5f - 64, Screen::height() * 0.5f - 64, 128, 128}, CrosshairImg);
//     Gui::setColor({1, 1, 1, 1});
//   }
#pragma once

#include <glm/mat3x3.hpp>
#include <string_view>

#include "platform/core/math.hpp"
#include "platform/gui/gui_style.hpp"
#include "platform/gui/screen.hpp"
#include "platform/render/scene/render_fields.hpp"

namespace sniper {

enum class ScaleMode {
  StretchToFill,  // the whole texture over the whole rectangle
  ScaleAndCrop,   // fills the rectangle, cutting the texture's overflowing sides
  ScaleToFit,     // the whole texture, centred, as large as fits
};

// The largest rectangle of width / height `aspect` inside `area`, centred in it: where ScaleToFit draws a texture
// and an Image with preserveAspect shows one. An area without size, or an aspect that is not positive, comes back
// unchanged.
Rect fitAspect(Rect area, float aspect);

class Gui {
 public:
  static void drawTexture(Rect position, const TextureRef& texture, ScaleMode mode = ScaleMode::StretchToFill);
  // `texCoords`: the part of the texture shown, 0..1 with (0, 0) at the bottom left.
  static void drawTextureWithTexCoords(Rect position, const TextureRef& texture, Rect texCoords);
  // A plain rectangle of a colour (times the tint).
  static void drawRect(Rect position, Color color);

  static void label(Rect position, std::string_view text);
  static void label(Rect position, std::string_view text, const GuiStyle& style);
  static void box(Rect position, std::string_view text);
  static void box(Rect position, std::string_view text, const GuiStyle& style);
  // Draws a button; true, in the layout pass of the frame, when a touch that landed on it lifted on it.
  static bool button(Rect position, std::string_view text);
  static bool button(Rect position, std::string_view text, const GuiStyle& style);
  // Pixel size of a text as label() would lay it out (wrapping at `wrapWidth` when > 0).
  static Vec2 textSize(std::string_view text, const GuiStyle& style = GuiStyle::label(), float wrapWidth = 0.0f);

  // The tint of later drawing (white at the start of each pass).
  static Color color();
  static void setColor(Color tint);

  // The transform of later drawing (identity at the start of each pass): GUI pixels to GUI pixels.
  static glm::mat3 matrix();
  static void setMatrix(const glm::mat3& m);
  static void resetMatrix();
  // Turns later drawing by `degrees` (clockwise on screen) about `pivot` (GUI pixels), on top of the matrix.
  static void rotateAroundPivot(float degrees, Vec2 pivot);
  // Scales later drawing about `pivot`, on top of the matrix.
  static void scaleAroundPivot(Vec2 scale, Vec2 pivot);
};

}  // namespace sniper

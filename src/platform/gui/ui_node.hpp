// Where one widget object sits on screen in this frame: its layout rectangle (canvas units, y up, from the anchors
// model of UiRect), the canvas scale, the draw matrix made of the local scale and z rotation of it and its
// ancestors, and the clip rectangle of the masks above it.
//
// Coordinates: "canvas units" are the canvas's reference pixels with the origin at the canvas's bottom left and y up
// (the anchors model); "GUI pixels" are screen pixels with the origin at the top left and y down (the GuiBatch and
// Rect); "layout pixels" are GUI pixels before the draw matrix is applied.
#pragma once

#include <glm/mat3x3.hpp>
#include <optional>

#include "platform/core/math.hpp"

namespace sniper {

class Canvas;
class GameObject;

struct UiNode {
  const Canvas* canvas = nullptr;
  float scale = 1.0f;         // GUI pixels per canvas unit
  float screenHeight = 0.0f;  // GUI pixels
  Vec2 min{0.0f};             // bottom-left corner of the rectangle, canvas units
  Vec2 size{0.0f};            // canvas units
  Vec2 pivot{0.5f};           // 0..1 of the rectangle, y up
  glm::mat3 matrix{1.0f};     // layout pixels -> GUI pixels
  Rect clip{0, 0, -1, -1};    // GUI pixels; a negative width means no clipping

  bool clipped() const { return clip.width >= 0.0f; }
  // The rectangle in layout pixels (top-left origin), before the draw matrix.
  Rect layoutRect() const;
  // The bounding box of the drawn rectangle in GUI pixels (the draw matrix applied).
  Rect screenBounds() const;
  // A GUI pixel point in layout pixels (undoes the draw matrix); nullopt when the matrix squashes to nothing.
  std::optional<Vec2> toLayout(Vec2 guiPoint) const;
  // A GUI pixel point in canvas units (y up).
  std::optional<Vec2> toCanvas(Vec2 guiPoint) const;
  // The point lies on the drawn rectangle and inside the clip.
  bool hit(Vec2 guiPoint) const;
};

// The node of a canvas: the whole screen.
UiNode canvasNode(const Canvas& canvas, Vec2 screenSizePixels);
// The node of `child` under `parent`: its UiRect (or the parent's whole rectangle without one), its local scale and
// z rotation about its pivot, and its RectMask.
UiNode childNode(const UiNode& parent, const GameObject& child);
// The node of any object under a canvas, worked out from the topmost canvas above it; nullopt when no canvas is
// above it (the object itself may be the canvas).
std::optional<UiNode> resolveUiNode(const GameObject& object);

}  // namespace sniper

// The layout of a widget object inside its parent's rectangle (the canvas, for a widget right under it), in the
// usual anchors model, in canvas units with y up:
//   - anchorMin / anchorMax (0..1 of the parent rectangle) pin the corners; equal anchors pin a point, different
//     ones stretch with the parent;
//   - sizeDelta is the size beyond the anchored span (the whole size for pinned anchors);
//   - pivot (0..1 of the own rectangle) is the point placed at anchoredPosition from the anchor point, and the point
//     the object's local scale and z rotation turn about.
// So anchors (0, 1) .. (0, 1) with pivot (0, 1) and anchoredPosition (20, -20) put the top-left corner 20 units in
// from the parent's top-left corner. The object's Transform position is not used; its local scale (x, y) and
// rotation about z are (positive z turns counter-clockwise on screen, as in the 3D world seen from behind).
//
// An object under a canvas without a UiRect fills its parent's rectangle.
//
// Content:
//   {"type": "UiRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//    "anchoredPosition": [0, 0], "sizeDelta": [100, 100]}
#pragma once

#include <optional>

#include "platform/core/engine.hpp"
#include "platform/gui/ui_node.hpp"

namespace sniper {

class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0.0f};  // canvas units
  Vec2 sizeDelta{100.0f};       // canvas units

  // The rectangle inside a parent rectangle (bottom-left corner and size, canvas units, y up).
  void layoutIn(Vec2 parentMin, Vec2 parentSize, Vec2& min, Vec2& size) const;

  // The rectangle on screen in GUI pixels (top-left origin, canvas scaling applied; local scale and rotation are
  // not: see node()). Without a canvas above the object, the rectangle of a parent the size of the screen at
  // scale 1.
  Rect screenRect() const;
  // The rectangle's size in canvas units.
  Vec2 size() const;
  // Everything the GUI knows about where the object is drawn; nullopt without a canvas above it.
  std::optional<UiNode> node() const;
  // The GUI pixel point (top-left origin) lies on the drawn rectangle (scale, rotation and masks included).
  bool containsScreenPoint(Vec2 guiPoint) const;
};

}  // namespace sniper

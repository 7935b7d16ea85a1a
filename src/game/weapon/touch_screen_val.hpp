// One on-screen touch pad (aim, move, fire, zoom): its rectangle anchored to a screen edge or corner, the button
// and stick queries over the current touches, and its drawing in the GUI pass. A plain value embedded in the input
// controller, not a component: the engine never calls it.
//
// Touch positions arrive with the origin at the bottom left (y up); the pad rectangle and everything drawn are in
// GUI coordinates (top left, y down), so a touch's y is flipped to screen height - y before any test.
#pragma once

#include "platform/core/engine.hpp"
#include "platform/render/scene/render_fields.hpp"

namespace sniper {

enum class TouchPosition : int {
  Top = 0,
  Middle = 1,
  Bottom = 2,
  TopLeft = 3,
  TopRight = 4,
  MiddleLeft = 5,
  MiddleRight = 6,
  BottomLeft = 7,
  BottomRight = 8,
};

template <>
struct EnumNames<TouchPosition> {
  static constexpr const char* names[] = {"Top",        "Middle",      "Bottom",     "TopLeft",    "TopRight",
                                          "MiddleLeft", "MiddleRight", "BottomLeft", "BottomRight"};
};

struct TouchScreenVal {
  TouchPosition Position = TouchPosition::Middle;
  Rect ButtonArea;  // offset and size relative to the anchor, pixels
  Rect AreaTouch;   // the pad on screen, GUI coordinates
  Vec2 controllerPositionTemp{0};
  Vec2 controllerPositionNext{0};
  TextureRef ImgBG;
  TextureRef ImgButton;
  bool IsPressed = false;
  Vec2 buttonPosition{0};
  Vec2 buttonPositionInitial{0};
  // Screen pixels per pixel of ButtonArea. The input controller sets it to the scale of the HUD drawn over the pads,
  // so a pad grows and shrinks with the screen as its icon does and the pads keep the reference layout's spacing.
  float layoutScale = 1.0f;

  TouchScreenVal() { Initial(); }
  TouchScreenVal(Rect area, TouchPosition position) : Position(position), ButtonArea(area) { Initial(); }

  // Recomputes AreaTouch and buttonPositionInitial from the anchor and the screen size.
  void Initial();
  // Releases the pad for lifted fingers and re-anchors it.
  void Update();
  bool OnTouchPress();
  bool OnTouchRelease();
  // Virtual stick: unit direction from where the finger landed (y up), or zero.
  Vec2 OnTouchDirection(bool fixdrag);
  // Drag since the reference point, GUI pixels per frame (y down), for exactly one finger on the pad. With
  // `fixdrag` the reference trails the finger and a whole drag adds up to twice the finger's travel at any frame
  // rate, the last of it handed on when the finger lifts.
  Vec2 OnDragDirection(bool fixdrag);
  void Draw();
  // The pad's pictures as the last Draw() left them, with no update: for painting the pad again over something
  // drawn after it in the same pass.
  void paint() const;

  // A touch at an engine position (bottom-left origin) lies on the pad, bounds included.
  bool inside(Vec2 enginePosition) const;

  static void describe(StructBinder<TouchScreenVal>& b);
};

}  // namespace sniper

// The root of a retained GUI: widget objects (UiRect, Image, Text, Button, Slider, ScrollRect) nest under the
// canvas object, and the canvas rectangle is the whole screen. The canvas scales its layout with the screen: a
// layout authored for the reference resolution (1280x720 by default) fits any screen, blending between matching
// the width (matchWidthOrHeight 0) and the height (1) in log space, so a screen twice as wide and as tall draws
// everything twice as big whatever the blend. With fitReference (the default) the scale never exceeds the one at
// which the whole reference rectangle fits on the screen: on a screen wider or taller than the reference the
// layout gains room at its sides or its top and bottom instead of running off them or into itself.
//
// Draw order: canvases by sortOrder (equal orders in creation order), then the immediate-mode GUI (Gui::...) over
// all of them, then the canvases marked overImmediate, again by sortOrder. Inside a canvas, objects draw in hierarchy
// order, children over their parent. A canvas under another canvas is only a grouping object of the outer one.
//
// Content:
//   {"type": "Canvas", "sortOrder": 0, "scaleWithScreenSize": true, "referenceResolution": [1280, 720],
//    "matchWidthOrHeight": 0.5, "fitReference": true, "scaleFactor": 1, "overImmediate": false}
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

class Canvas : public Component {
 public:
  int sortOrder = 0;
  bool scaleWithScreenSize = true;
  Vec2 referenceResolution{1280.0f, 720.0f};  // pixels
  float matchWidthOrHeight = 0.5f;            // 0 width .. 1 height, clamped
  bool fitReference = true;                   // never larger than the scale at which the reference fits
  float scaleFactor = 1.0f;                   // pixels per canvas unit when not scaling with the screen
  bool overImmediate = false;                 // draw after the immediate-mode GUI (e.g. a pause panel over pads)

  // Pixels per canvas unit on a screen of the given size. A reference resolution or scale factor that is not
  // positive logs one line and counts as 1.
  float scaleFor(Vec2 screenSizePixels) const;
  // Pixels per canvas unit on the world's screen now.
  float scale() const;
  // The canvas rectangle in canvas units (the screen divided by the scale).
  Vec2 size() const;

 private:
  mutable bool reported_ = false;
};

}  // namespace sniper

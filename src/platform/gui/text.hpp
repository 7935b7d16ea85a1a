// A text label on a canvas, in DejaVu Sans (or Bold), laid out in the object's rectangle. fontSize is in canvas
// units, so text grows and shrinks with the canvas scale. With wrap the lines break at the rectangle's width;
// without it a long line runs past the edges.
//
// Content:
//   {"type": "Text", "text": "PAUSED", "fontSize": 32, "bold": true, "alignment": "MiddleCenter",
//    "color": [1, 1, 1, 1], "wrap": true, "raycastTarget": false}
#pragma once

#include <string>

#include "platform/gui/ui_graphic.hpp"
#include "platform/render/scene/text_anchor.hpp"

namespace sniper {

class Text : public UiGraphic {
 public:
  std::string text;  // UTF-8; '\n' breaks lines
  int fontSize = 14;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;

  void setText(std::string value) { text = std::move(value); }
  // The pixel size the text is drawn at under a canvas scale (at least 1).
  int pixelSizeFor(float canvasScale) const;

  void paint(render::GuiBatch& batch, const UiNode& node) override;
};

}  // namespace sniper

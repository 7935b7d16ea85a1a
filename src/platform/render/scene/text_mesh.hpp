// Text standing in the world (signs, floating labels): laid out in the object's XY plane, readable by a camera
// looking along the object's forward, with the anchor point at the object's position. The object's scale and
// rotation apply.
//
// Content:
//   {"type": "TextMesh", "text": "EXIT", "characterSize": 1, "fontSize": 10, "anchor": "MiddleCenter",
//    "alignment": "Center", "color": [1, 1, 1, 1]}
// One line is characterSize × fontSize / 10 metres tall (a fontSize of 0 counts as 10), so the defaults give lines
// one metre apart. anchor is one of UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
// LowerLeft, LowerCenter, LowerRight; alignment (of the lines within the block) Left, Center or Right.
// Disabling the component hides the text.
#pragma once

#include <string>

#include "platform/core/engine.hpp"
#include "platform/render/scene/text_anchor.hpp"
#include "platform/render/world_types.hpp"

namespace sniper {

class TextMesh final : public Component {
 public:
  enum class Alignment { Left, Center, Right };

  std::string text;  // UTF-8; "\n" breaks lines
  float characterSize = 1;
  int fontSize = 10;
  TextAnchor anchor = TextAnchor::UpperLeft;
  Alignment alignment = Alignment::Left;
  Color color{1, 1, 1, 1};

  // Metres from one line to the next, before the object's scale.
  float lineHeight() const;
  // What the renderer draws for it this frame.
  render::WorldText worldText() const;
};

template <>
struct EnumNames<TextMesh::Alignment> {
  static constexpr const char* names[] = {"Left", "Center", "Right"};
};

}  // namespace sniper

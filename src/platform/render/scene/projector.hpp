// Projects a picture along its object's forward onto the surfaces it reaches: blob shadows under characters
// (darkening towards `color`) or light cookies (additive). At most two projectors show at once.
//
// Content:
//   {"type": "Projector", "fieldOfView": 30, "aspectRatio": 1, "nearClipPlane": 0.1, "farClipPlane": 20,
//    "orthographic": false, "orthographicSize": 1, "texture": "soft_spot", "color": [0, 0, 0, 0.6],
//    "additive": false}
// Degrees and metres; the alpha of the colour is the strength; no texture projects a soft round spot. Disabling
// the component switches it off.
#pragma once

#include "platform/core/engine.hpp"
#include "platform/render/scene/render_fields.hpp"
#include "platform/render/world_types.hpp"

namespace sniper {

class Projector final : public Component {
 public:
  float fieldOfView = 30;  // vertical, degrees
  float aspectRatio = 1;   // width / height of the projected picture
  float nearClipPlane = 0.1f;
  float farClipPlane = 20;
  bool orthographic = false;
  float orthographicSize = 1;  // half height in metres, when orthographic
  TextureRef texture;
  Color color{0, 0, 0, 0.6f};
  bool additive = false;

  // What the renderer projects for it this frame.
  render::Projector projection() const;
};

}  // namespace sniper

// A light in the scene. A directional light (the sun) shines along its object's forward from infinitely far; spot
// and point lights sit at the object's position and reach `range` metres, a spot light in a cone along forward.
//
// Content (the kind is "lightType", as "type" names the component):
//   {"type": "Light", "lightType": "Directional" | "Spot" | "Point", "color": [r, g, b], "intensity": 1,
//    "range": 10, "spotAngle": 30}
// Disabling the component (or hiding its object) switches the light off.
#pragma once

#include "platform/core/engine.hpp"

namespace sniper {

enum class LightType { Directional, Spot, Point };

template <>
struct EnumNames<LightType> {
  static constexpr const char* names[] = {"Directional", "Spot", "Point"};
};

class Light final : public Component {
 public:
  LightType lightType = LightType::Directional;
  Color color{1.0f, 0.96f, 0.88f, 1.0f};  // linear 0..1; alpha unused
  float intensity = 1;
  float range = 10;      // metres, spot and point lights
  float spotAngle = 30;  // full cone angle, degrees
};

}  // namespace sniper

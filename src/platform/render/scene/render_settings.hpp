// The look of a scene as a whole: ambient light, fog and the procedural sky. One per scene, on any object; when a
// scene has none (or several), the first enabled one on an active object counts, else the defaults below.
//
// Content:
//   {"type": "RenderSettings", "ambientSkyColor": [r, g, b], "ambientGroundColor": [r, g, b],
//    "fog": true, "fogMode": "Linear" | "Exponential" | "ExponentialSquared", "fogColor": [r, g, b],
//    "fogStartDistance": 50, "fogEndDistance": 400, "fogDensity": 0.01,
//    "skyZenithColor": [...], "skyHorizonColor": [...], "skyGroundColor": [...], "sunColor": [...],
//    "sunSize": 2, "sunFollowsLight": true, "sunDirection": [x, y, z], "cloudCover": 0.45, "cloudSpeed": 2}
// Colours are linear 0..1 (alpha unused); distances metres; the fog density is per metre; the sun size is degrees.
// With sunFollowsLight the sun sits opposite the first directional light, else towards sunDirection.
#pragma once

#include "platform/core/engine.hpp"
#include "platform/render/world_types.hpp"

namespace sniper {

template <>
struct EnumNames<render::FogMode> {
  static constexpr const char* names[] = {"Linear", "Exponential", "ExponentialSquared"};
};

class RenderSettings final : public Component {
 public:
  Color ambientSkyColor{0.42f, 0.47f, 0.55f, 1};
  Color ambientGroundColor{0.25f, 0.23f, 0.21f, 1};
  bool fog = false;
  render::FogMode fogMode = render::FogMode::Linear;
  Color fogColor{0.62f, 0.68f, 0.74f, 1};
  float fogStartDistance = 50;
  float fogEndDistance = 400;
  float fogDensity = 0.01f;
  Color skyZenithColor{0.20f, 0.40f, 0.78f, 1};
  Color skyHorizonColor{0.70f, 0.80f, 0.90f, 1};
  Color skyGroundColor{0.36f, 0.35f, 0.33f, 1};
  Color sunColor{1.0f, 0.93f, 0.78f, 1};
  float sunSize = 2;
  bool sunFollowsLight = true;
  Vec3 sunDirection{-0.3f, 0.6f, -0.5f};
  float cloudCover = 0.45f;  // 0 clear .. 1 overcast
  float cloudSpeed = 2;      // metres per second of drift at a 1 km cloud height

  // The scene's settings: the first enabled one on an active object, or null.
  static RenderSettings* current(World& world);

  render::Fog fogSettings() const;
  render::Sky skySettings() const;
  Vec3 ambientSky() const { return {ambientSkyColor.r, ambientSkyColor.g, ambientSkyColor.b}; }
  Vec3 ambientGround() const { return {ambientGroundColor.r, ambientGroundColor.g, ambientGroundColor.b}; }
};

}  // namespace sniper

// RenderSettings: the scene-wide ambient, fog and sky values in the renderer's terms.
#include "platform/render/scene/render_settings.hpp"

namespace sniper {
namespace {

// Drops the alpha, which the scene-wide colours do not use.
Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

}  // namespace

RenderSettings* RenderSettings::current(World& world) {
  for (RenderSettings* s : world.findObjectsOfType<RenderSettings>()) {
    // A disabled component is passed over rather than ending the search, so a later enabled one
    // still counts. Null means that none qualified.
    if (s->enabled()) return s;
  }
  return nullptr;
}

render::Fog RenderSettings::fogSettings() const {
  render::Fog f;
  f.enabled = fog;
  // The linear distances and the exponential density are all copied whatever the mode is; the
  // choice between them is left to the renderer.
  f.mode = fogMode;
  f.colour = rgb(fogColor);
  f.start = fogStartDistance;
  f.end = fogEndDistance;
  f.density = fogDensity;
  return f;
}

render::Sky RenderSettings::skySettings() const {
  render::Sky s;
  s.zenithColour = rgb(skyZenithColor);
  s.horizonColour = rgb(skyHorizonColor);
  s.groundColour = rgb(skyGroundColor);
  s.sunColour = rgb(sunColor);
  // The flag and the fixed direction travel together, because the light that may override the
  // direction is not known here.
  s.sunFollowsLight = sunFollowsLight;
  // Passed on as stored, without normalising: the default (-0.3, 0.6, -0.5) has a length of about
  // 0.84.
  s.sunDirection = sunDirection;
  s.sunSizeDegrees = sunSize;
  s.cloudCover = cloudCover;
  s.cloudSpeed = cloudSpeed;
  return s;
}

// These strings are the keys that scene content uses, so renaming one breaks existing content even
// if the C++ member keeps its name.
SNIPER_BIND(RenderSettings) {
  bind<RenderSettings>("RenderSettings")
      .field("ambientSkyColor", &RenderSettings::ambientSkyColor)
      .field("ambientGroundColor", &RenderSettings::ambientGroundColor)
      .field("fog", &RenderSettings::fog)
      .field("fogMode", &RenderSettings::fogMode)
      .field("fogColor", &RenderSettings::fogColor)
      .field("fogStartDistance", &RenderSettings::fogStartDistance)
      .field("fogEndDistance", &RenderSettings::fogEndDistance)
      .field("fogDensity", &RenderSettings::fogDensity)
      .field("skyZenithColor", &RenderSettings::skyZenithColor)
      .field("skyHorizonColor", &RenderSettings::skyHorizonColor)
      .field("skyGroundColor", &RenderSettings::skyGroundColor)
      .field("sunColor", &RenderSettings::sunColor)
      .field("sunSize", &RenderSettings::sunSize)
      .field("sunFollowsLight", &RenderSettings::sunFollowsLight)
      .field("sunDirection", &RenderSettings::sunDirection)
      .field("cloudCover", &RenderSettings::cloudCover)
      .field("cloudSpeed", &RenderSettings::cloudSpeed);
}

}  // namespace sniper

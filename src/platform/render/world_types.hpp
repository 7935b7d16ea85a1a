// What one camera draws: mesh items, lights, fog, the sky settings, lines and world-space text. Plain data filled
// in by the scene layer each frame; units are metres, degrees and linear 0..1 colours.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace sniper::render {

class Font;

struct DrawItem {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;  // null draws with a plain white lit material
  glm::mat4 model{1.0f};               // mesh space -> world
  int layer = 0;                       // 0..31, tested against CameraView::cullingMask
  bool castShadow = true;              // into the sun's shadow map (opaque items only)
  bool receiveShadow = true;           // the sun's shadow map darkens it (lit materials)
};

struct DirectionalLight {
  glm::vec3 direction{0.3f, -1.0f, 0.5f};  // the way the light travels (the light's forward), any length
  glm::vec3 colour{1.0f, 0.96f, 0.88f};
  float intensity = 1.0f;
};

enum class LocalLightKind { Point, Spot };

struct LocalLight {
  LocalLightKind kind = LocalLightKind::Spot;
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // spot lights: the way the cone points
  glm::vec3 colour{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;             // metres; no light beyond it
  float spotAngleDegrees = 30.0f;  // full cone angle
};

// Projects a texture along its +Z onto the lit and unlit surfaces it reaches: blob shadows under characters
// (multiply) or light cookies (add).
struct Projector {
  glm::mat4 world{1.0f};  // position + rotation; projects along +Z
  float fovYDegrees = 30.0f;
  float aspect = 1.0f;     // width / height of the projected picture
  float nearPlane = 0.1f;  // metres
  float farPlane = 20.0f;
  bool orthographic = false;
  float orthographicSize = 1.0f;             // half height in metres when orthographic
  std::shared_ptr<Texture> texture;          // null: a soft round spot
  glm::vec4 colour{0.0f, 0.0f, 0.0f, 0.6f};  // multiplies the texture; alpha is the strength
  bool additive = false;  // false: darkens towards colour (shadows, decals); true: adds colour as light
};

struct LightSet {
  glm::vec3 ambientSky{0.42f, 0.47f, 0.55f};     // ambient from above (lerped by the surface normal's y)
  glm::vec3 ambientGround{0.25f, 0.23f, 0.21f};  // ambient from below
  std::vector<DirectionalLight> directional;     // the first four are used
  std::vector<LocalLight> local;                 // the eight nearest the camera are used
  std::vector<Projector> projectors;             // the first two are used
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
  bool enabled = false;
  FogMode mode = FogMode::Linear;
  glm::vec3 colour{0.62f, 0.68f, 0.74f};
  float start = 50.0f;    // metres, Linear
  float end = 400.0f;     // metres, Linear
  float density = 0.01f;  // per metre, Exponential modes
};

// The procedural sky: a vertical gradient, a sun disc with a glow and drifting soft clouds.
struct Sky {
  glm::vec3 zenithColour{0.20f, 0.40f, 0.78f};
  glm::vec3 horizonColour{0.70f, 0.80f, 0.90f};
  glm::vec3 groundColour{0.36f, 0.35f, 0.33f};
  glm::vec3 sunColour{1.0f, 0.93f, 0.78f};
  bool sunFollowsLight = true;                 // sun sits opposite the first directional light
  glm::vec3 sunDirection{-0.3f, 0.6f, -0.5f};  // towards the sun, used when sunFollowsLight is off or there is no light
  float sunSizeDegrees = 2.0f;
  float cloudCover = 0.45f;       // 0 clear .. 1 overcast
  float cloudSpeed = 2.0f;        // metres per second of cloud drift at a 1 km cloud height, for a little life
  bool blendFogAtHorizon = true;  // with fog on, the horizon melts into the fog colour so distant fog meets the sky
};

// A line renderer's strip, drawn as camera-facing ribbons.
struct LineStrip {
  std::vector<glm::vec3> points;  // world metres
  float startWidth = 0.1f;        // metres
  float endWidth = 0.1f;
  glm::vec4 startColour{1.0f};
  glm::vec4 endColour{1.0f};
  bool loop = false;
  std::shared_ptr<Material> material;  // null: unlit alpha-blended; its colour and texture multiply the strip
  int layer = 0;
};

enum class TextAlign {
  UpperLeft,
  UpperCentre,
  UpperRight,
  MiddleLeft,
  MiddleCentre,
  MiddleRight,
  LowerLeft,
  LowerCentre,
  LowerRight,
};

// Text on a quad in the world (a text mesh). Laid out in the model's XY plane, +X to the right and +Y up, readable
// by a camera looking along the model's +Z, with `anchor` placed at the model's origin.
struct WorldText {
  std::shared_ptr<Font> font;  // null: the default font
  std::string text;            // UTF-8; '\n' breaks lines
  glm::mat4 model{1.0f};
  float lineHeight = 1.0f;  // metres from one line to the next
  TextAlign anchor = TextAlign::MiddleCentre;
  TextAlign alignment = TextAlign::UpperLeft;  // only the left/centre/right part is used, within the block
  glm::vec4 colour{1.0f};
  int layer = 0;
};

}  // namespace sniper::render

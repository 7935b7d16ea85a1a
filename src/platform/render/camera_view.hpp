// A camera as the renderer sees it, and the screen <-> world maths of the engine. Pure maths: none of this needs a
// GL context, so game code can turn touches into rays in a headless run too.
//
// Conventions: the world is left-handed (+X right, +Y up, +Z forward) and a camera looks along the +Z axis of its
// `world` transform. Screen points are pixels with the origin at the bottom left of the whole screen, y up; the
// viewport is given in the same pixels. A screen point's z is the depth in metres along the camera's forward axis.
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace sniper::render {

enum class ClearMode {
  Skybox,       // clear to the procedural sky
  SolidColour,  // clear to clearColour
  DepthOnly,    // keep the picture, clear depth: draws over cameras drawn earlier (a weapon camera over the world)
  Nothing,      // keep picture and depth
};

struct CameraView {
  glm::mat4 world{1.0f};  // camera transform (position + rotation; scale is ignored)
  float fovYDegrees = 60.0f;
  float nearPlane = 0.3f;    // metres
  float farPlane = 1000.0f;  // metres
  bool orthographic = false;
  float orthographicSize = 5.0f;               // half the view height in metres when orthographic
  glm::ivec4 viewportPixels{0, 0, 1280, 720};  // x, y (bottom left), width, height
  ClearMode clear = ClearMode::Skybox;
  glm::vec4 clearColour{0.19f, 0.30f, 0.47f, 1.0f};
  std::uint32_t cullingMask = 0xffffffffu;  // bit n set: items of layer n are drawn
};

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  glm::vec3 pointAt(float distance) const { return origin + direction * distance; }
};

// World -> camera space (camera at the origin looking along +Z, +Y up, +X right).
glm::mat4 viewMatrix(const CameraView& view);
// Camera space -> GL clip space (depth -1..1, left-handed).
glm::mat4 projectionMatrix(const CameraView& view);
inline glm::mat4 viewProjectionMatrix(const CameraView& view) { return projectionMatrix(view) * viewMatrix(view); }
float aspectRatio(const CameraView& view);  // viewport width / height (1 for an empty viewport)

// Screen pixels (x, y) at depth z metres in front of the camera -> world point.
glm::vec3 screenToWorldPoint(const CameraView& view, glm::vec3 screenPixelsWithDepth);
// World point -> screen pixels, z = depth in metres along the camera's forward (negative: behind the camera).
glm::vec3 worldToScreenPoint(const CameraView& view, glm::vec3 worldPoint);
// A ray from the near plane through the screen point (for a perspective camera it starts at the camera's position
// projected onto the near plane, so hits closer than the near plane are excluded, as the game expects).
Ray screenPointToRay(const CameraView& view, glm::vec2 screenPixels);

}  // namespace sniper::render

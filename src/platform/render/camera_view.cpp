// View and projection matrices for the left-handed world, and the screen/world conversions built on them.
#include "platform/render/camera_view.hpp"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace sniper::render {
namespace {

glm::vec3 safeNormalize(glm::vec3 v, glm::vec3 fallback) {
  const float len = glm::length(v);
  return len > 1e-12f ? v / len : fallback;
}

// The camera's unit axes and position, scale removed.
struct Frame {
  glm::vec3 right, up, forward, position;
};

Frame cameraFrame(const CameraView& view) {
  Frame f;
  f.right = safeNormalize(glm::vec3(view.world[0]), {1, 0, 0});
  f.up = safeNormalize(glm::vec3(view.world[1]), {0, 1, 0});
  f.forward = safeNormalize(glm::vec3(view.world[2]), {0, 0, 1});
  f.position = glm::vec3(view.world[3]);
  return f;
}

// Normalised device x, y (-1..1) of a screen pixel position.
glm::vec2 toNdc(const CameraView& view, glm::vec2 screen) {
  const float w = std::max(view.viewportPixels.z, 1);
  const float h = std::max(view.viewportPixels.w, 1);
  return {(screen.x - view.viewportPixels.x) / w * 2.0f - 1.0f, (screen.y - view.viewportPixels.y) / h * 2.0f - 1.0f};
}

// Half extents of the view at one metre of depth (perspective) or absolute (orthographic).
glm::vec2 halfExtents(const CameraView& view) {
  const float aspect = aspectRatio(view);
  if (view.orthographic) return {view.orthographicSize * aspect, view.orthographicSize};
  const float t = std::tan(glm::radians(std::clamp(view.fovYDegrees, 0.01f, 179.0f)) * 0.5f);
  return {t * aspect, t};
}

}  // namespace

float aspectRatio(const CameraView& view) {
  if (view.viewportPixels.z <= 0 || view.viewportPixels.w <= 0) return 1.0f;
  return static_cast<float>(view.viewportPixels.z) / static_cast<float>(view.viewportPixels.w);
}

glm::mat4 viewMatrix(const CameraView& view) {
  const Frame f = cameraFrame(view);
  glm::mat4 m(1.0f);
  // Rows of the rotation are the camera axes; the camera's +Z stays +Z (left-handed all the way to clip space).
  m[0][0] = f.right.x;
  m[1][0] = f.right.y;
  m[2][0] = f.right.z;
  m[0][1] = f.up.x;
  m[1][1] = f.up.y;
  m[2][1] = f.up.z;
  m[0][2] = f.forward.x;
  m[1][2] = f.forward.y;
  m[2][2] = f.forward.z;
  m[3][0] = -glm::dot(f.right, f.position);
  m[3][1] = -glm::dot(f.up, f.position);
  m[3][2] = -glm::dot(f.forward, f.position);
  return m;
}

glm::mat4 projectionMatrix(const CameraView& view) {
  const float nearPlane = std::max(view.nearPlane, 1e-4f);
  const float farPlane = std::max(view.farPlane, nearPlane * 1.001f);
  if (view.orthographic) {
    const glm::vec2 e = halfExtents(view);
    return glm::orthoLH_NO(-e.x, e.x, -e.y, e.y, nearPlane, farPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(std::clamp(view.fovYDegrees, 0.01f, 179.0f)), aspectRatio(view), nearPlane,
                               farPlane);
}

glm::vec3 screenToWorldPoint(const CameraView& view, glm::vec3 screen) {
  const Frame f = cameraFrame(view);
  const glm::vec2 ndc = toNdc(view, glm::vec2(screen));
  const glm::vec2 e = halfExtents(view);
  const float depth = screen.z;
  const glm::vec2 offset = view.orthographic ? ndc * e : ndc * e * depth;
  return f.position + f.right * offset.x + f.up * offset.y + f.forward * depth;
}

glm::vec3 worldToScreenPoint(const CameraView& view, glm::vec3 world) {
  const Frame f = cameraFrame(view);
  const glm::vec3 d = world - f.position;
  const glm::vec3 local(glm::dot(d, f.right), glm::dot(d, f.up), glm::dot(d, f.forward));
  const glm::vec2 e = halfExtents(view);
  glm::vec2 ndc;
  if (view.orthographic) {
    ndc = glm::vec2(local) / e;
  } else {
    // A point exactly in the camera plane has no screen position; keep it finite.
    const float z = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
    ndc = glm::vec2(local) / (e * z);
  }
  const float w = static_cast<float>(view.viewportPixels.z);
  const float h = static_cast<float>(view.viewportPixels.w);
  return {view.viewportPixels.x + (ndc.x + 1.0f) * 0.5f * w, view.viewportPixels.y + (ndc.y + 1.0f) * 0.5f * h,
          local.z};
}

Ray screenPointToRay(const CameraView& view, glm::vec2 screen) {
  const float nearPlane = std::max(view.nearPlane, 1e-4f);
  const glm::vec3 nearPoint = screenToWorldPoint(view, {screen, nearPlane});
  if (view.orthographic) return {nearPoint, cameraFrame(view).forward};
  const glm::vec3 farPoint = screenToWorldPoint(view, {screen, nearPlane * 2.0f});
  return {nearPoint, safeNormalize(farPoint - nearPoint, cameraFrame(view).forward)};
}

}  // namespace sniper::render

// A camera in the scene: what part of the world is drawn where on the screen, in which order, and the screen <->
// world maths the game aims and touches with. The view is the object's world position and rotation (scale
// ignored), looking along its forward (+Z).
//
// Content:
//   {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1000, "depth": 0,
//    "clearFlags": "Skybox" | "SolidColor" | "Depth" | "Nothing", "backgroundColor": [r, g, b, a],
//    "cullingMask": -1, "rect": [x, y, w, h], "orthographic": false, "orthographicSize": 5}
//
// Every enabled camera on an active object draws each frame, lower depth first; a camera that clears only depth
// (or nothing) draws over the ones before it (the weapon camera over the world). The maths below needs no GL, so it
// works the same in a headless run.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"
#include "platform/render/camera_view.hpp"

namespace sniper {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
  static constexpr const char* names[] = {"Skybox", "SolidColor", "Depth", "Nothing"};
};

class Camera final : public Component {
 public:
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;  // metres
  float farClipPlane = 1000;   // metres
  float depth = 0;             // draw order: lower first
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  int cullingMask = -1;   // bit n set: objects on layer n are drawn
  Rect rect{0, 0, 1, 1};  // viewport as fractions of the screen: x, y from the BOTTOM left, width, height
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in metres, when orthographic

  // Draws this camera once, now, over the frame being made (a camera drawn on demand from a GUI pass). Nothing
  // happens when no frame is being drawn (headless runs, or outside the frame's render and GUI passes).
  void Render();

  // Screen points are pixels of the whole screen, origin bottom left, y up; z is the depth in metres along the
  // camera's forward.
  Vec3 screenToWorldPoint(Vec3 screenPoint) const;
  Vec3 worldToScreenPoint(Vec3 worldPoint) const;
  // The ray from the near plane through a screen point (unit direction).
  render::Ray screenPointToRay(Vec2 screenPoint) const;

  // The viewport in pixels, and its width / height.
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // Whether a sphere (world metres) on `layer` can show in this camera: inside the view and not masked out.
  bool canSee(Vec3 centre, float radius, int layer) const;

  // The camera as the renderer takes it, on the world's current screen size.
  render::CameraView view() const;

  // The first enabled camera on an active object tagged "MainCamera", else the first enabled camera; null if none.
  static Camera* main(World& world);
  // Every enabled camera on an active object, in scene order.
  static std::vector<Camera*> allCameras(World& world);
};

}  // namespace sniper

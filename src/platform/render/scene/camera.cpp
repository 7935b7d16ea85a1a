// Camera: its view from the transform and the world's screen size, and the scene-wide camera lookups.
#include "platform/render/scene/camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>

#include "platform/render/scene/render_system.hpp"

namespace sniper {
namespace {

// Turns a camera's settings into the view the renderer draws with, and answers questions about
// that view. The view is built afresh from the transform, the fields and the world's screen size
// at each request, and the point conversions, pixel sizes, aspect and sphere test rely on it, so
// they follow a move or a resize at once. The scene-wide lookups walk the world's cameras and skip
// disabled ones, while drawing on demand goes through the world's render system.
render::ClearMode clearMode(CameraClearFlags f) {
  switch (f) {
    case CameraClearFlags::Skybox: return render::ClearMode::Skybox;
    case CameraClearFlags::SolidColor: return render::ClearMode::SolidColour;
    case CameraClearFlags::Depth: return render::ClearMode::DepthOnly;
    case CameraClearFlags::Nothing: return render::ClearMode::Nothing;
  }
  return render::ClearMode::Skybox;
}

}  // namespace

render::CameraView Camera::view() const {
  render::CameraView v;
  const Transform& t = transform();
  v.world = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  v.fovYDegrees = fieldOfView;
  v.nearPlane = nearClipPlane;
  v.farPlane = farClipPlane;
  v.orthographic = orthographic;
  v.orthographicSize = orthographicSize;
  // The rect is clipped to the screen, as a viewport cannot reach outside it.
  const float w = static_cast<float>(std::max(world().screenWidth(), 1));
  // At least one pixel each way, so a world without a screen size still gives a usable viewport.
  const float h = static_cast<float>(std::max(world().screenHeight(), 1));
  const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  // Edges are rounded, not sizes, so neighbouring rects meet without a gap: on a 101 pixel wide
  // screen, halves split at 0.5 round to 51, giving widths of 51 and 50.
  const int px = static_cast<int>(std::lround(x0 * w)), py = static_cast<int>(std::lround(y0 * h));
  v.viewportPixels = {px, py, std::max(static_cast<int>(std::lround(x1 * w)) - px, 0),
                      std::max(static_cast<int>(std::lround(y1 * h)) - py, 0)};
  v.clear = clearMode(clearFlags);
  v.clearColour = {backgroundColor.r, backgroundColor.g, backgroundColor.b, backgroundColor.a};
  v.cullingMask = static_cast<std::uint32_t>(cullingMask);
  return v;
}

void Camera::Render() {
  if (RenderSystem* r = RenderSystem::of(world())) r->renderCamera(world(), *this);
}

Vec3 Camera::screenToWorldPoint(Vec3 screenPoint) const { return render::screenToWorldPoint(view(), screenPoint); }

Vec3 Camera::worldToScreenPoint(Vec3 worldPoint) const { return render::worldToScreenPoint(view(), worldPoint); }

render::Ray Camera::screenPointToRay(Vec2 screenPoint) const { return render::screenPointToRay(view(), screenPoint); }

int Camera::pixelWidth() const { return view().viewportPixels.z; }

int Camera::pixelHeight() const { return view().viewportPixels.w; }

float Camera::aspect() const { return render::aspectRatio(view()); }

bool Camera::canSee(Vec3 centre, float radius, int layer) const {
  // Masking the layer to 0..31 keeps the shift defined; layer 33 therefore tests bit 1.
  if ((static_cast<std::uint32_t>(cullingMask) & (1u << (static_cast<unsigned>(layer) & 31u))) == 0) return false;
  const render::CameraView v = view();
  const Mat4 m = render::viewProjectionMatrix(v);
  // The six clip planes of the view (Gribb and Hartmann), each normalised so that distances are in metres.
  const Vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
  // glm indexes columns first, so each of these vectors collects one row of the matrix.
  const Vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  // The sphere is rejected once it lies wholly behind one plane: with radius 1.5, a distance of -2
  // fails and -1 passes. Spheres near a corner can pass while just outside, so the answer errs
  // towards visible.
  for (Vec4 p : {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2}) {
    p /= std::max(glm::length(Vec3(p)), 1e-12f);
    if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
  }
  return true;
}

Camera* Camera::main(World& world) {
  Camera* first = nullptr;
  for (Camera* c : allCameras(world)) {
    if (c->gameObject().compareTag("MainCamera")) return c;
    // Kept as the fallback while the search for the tag goes on.
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras(World& world) {
  std::vector<Camera*> out;
  for (Camera* c : world.findObjectsOfType<Camera>()) {
    if (c->enabled()) out.push_back(c);
  }
  return out;
}

SNIPER_BIND(Camera) {
  bind<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("depth", &Camera::depth)
      .field("clearFlags", &Camera::clearFlags)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("cullingMask", &Camera::cullingMask)
      .field("rect", &Camera::rect)
      .field("orthographic", &Camera::orthographic)
      .field("orthographicSize", &Camera::orthographicSize)
      .op("Render", &Camera::Render);
}

}  // namespace sniper

// Projector: its frustum and picture handed to the renderer's lit passes.
#include "platform/render/scene/projector.hpp"

#include <glm/ext/matrix_transform.hpp>

namespace sniper {

render::Projector Projector::projection() const {
  render::Projector p;
  // Only position and rotation go in, unlike MeshRenderer, which takes the whole
  // localToWorldMatrix. Scaling the object therefore does not stretch the picture. The product
  // turns first and moves second, so the rotation is about the object's own position.
  p.world = glm::translate(Mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  p.fovYDegrees = fieldOfView;
  p.aspect = aspectRatio;
  p.nearPlane = nearClipPlane;
  p.farPlane = farClipPlane;
  // The perspective and orthographic values are both handed over whatever the mode, and this flag
  // tells the renderer which applies.
  p.orthographic = orthographic;
  p.orthographicSize = orthographicSize;
  p.texture = texture;
  p.colour = {color.r, color.g, color.b, color.a};
  p.additive = additive;
  return p;
}

SNIPER_BIND(Projector) {
  bind<Projector>("Projector")
      .field("fieldOfView", &Projector::fieldOfView)
      .field("aspectRatio", &Projector::aspectRatio)
      .field("nearClipPlane", &Projector::nearClipPlane)
      .field("farClipPlane", &Projector::farClipPlane)
      .field("orthographic", &Projector::orthographic)
      .field("orthographicSize", &Projector::orthographicSize)
      .field("texture", &Projector::texture)
      .field("color", &Projector::color)
      .field("additive", &Projector::additive);
}

}  // namespace sniper

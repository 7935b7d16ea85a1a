// MeshRenderer: a mesh at the object's world matrix.
#include "platform/render/scene/mesh_renderer.hpp"

#include <algorithm>

namespace sniper {

// Gives the renderer a mesh with its material, matrix, layer and shadow flags, and gives
// visibility tests a world sphere around it; without a mesh both report false.
bool MeshRenderer::worldBounds(Vec3& centre, float& radius) const {
  if (!mesh) return false;
  const Mat4 m = transform().localToWorldMatrix();
  centre = Vec3(m * Vec4(mesh->boundsCentre(), 1.0f));
  // The largest axis scale keeps the sphere around an unevenly scaled mesh: radius 0.5 at scale
  // (1, 3, 2) becomes 1.5.
  const float scale = std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
  radius = mesh->boundingRadius() * scale;
  return true;
}

bool MeshRenderer::drawItem(render::DrawItem& out) const {
  if (!mesh) return false;
  out.mesh = mesh;
  out.material = sharedMaterial();
  out.model = transform().localToWorldMatrix();
  out.layer = gameObject().layer();
  out.castShadow = castShadows;
  out.receiveShadow = receiveShadows;
  return true;
}

SNIPER_BIND(MeshRenderer) {
  bind<MeshRenderer>("MeshRenderer").base<RendererComponent>().field("mesh", &MeshRenderer::mesh);
}

}  // namespace sniper

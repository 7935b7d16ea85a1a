/*
 * Takes the renderer's material once at start, then passes the sphere's position and core radius
 * to it every frame.
 */
#include "game/ambient/explosion_mat.hpp"

#include <algorithm>

#include "platform/render/scene/renderer_component.hpp"

namespace sniper {
namespace {

constexpr float kCoreShare = 0.5f;   // of the smallest world scale
constexpr float kGlowMetres = 2.0f;  // taken off the core

}  // namespace

void ExplosionMat::start() {
  if (auto* renderer = getComponent<RendererComponent>()) {
    material_ = renderer->material();
    material_->setTexture("_RampTex", ramp);
  }
  // Set even when there is no renderer; the `material_` test in update covers that case.
  doUpdate = true;
}

void ExplosionMat::update() {
  if (!doUpdate || !material_) return;
  const Vec3 centre = transform().position();
  const Vec3 scale = transform().lossyScale();
  material_->setVector("_SpherePos", Vec4(centre, 0));
  // The smallest axis keeps the core inside a stretched sphere: scale (6, 8, 10) gives 0.5 * 6 - 2
  // = 1, and scale 4 gives 0.
  material_->setFloat("_Radius", kCoreShare * std::min({scale.x, scale.y, scale.z}) - kGlowMetres);
}

SNIPER_BIND(ExplosionMat) {
  bind<ExplosionMat>("ExplosionMat").field("doUpdate", &ExplosionMat::doUpdate).field("ramp", &ExplosionMat::ramp);
}

}  // namespace sniper

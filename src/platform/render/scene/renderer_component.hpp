// What every drawn thing in the scene shares (mesh renderers, line renderers): a material, shadow flags, the
// enabled flag that hides it, and world bounds for visibility tests. Bound as the abstract type "Renderer", so
// game code can ask an object for its renderer without knowing which kind it has.
//
// Materials follow the engine the game was written for: sharedMaterial() is the material as content gave it,
// possibly shared with other renderers (an edit shows on all of them); material() gives this renderer its own copy
// on first call and returns that copy from then on, so one explosion can set its own "_Radius". After material()
// was called, sharedMaterial() also returns the copy. A copied object shares its original's material.
#pragma once

#include <memory>

#include "platform/core/engine.hpp"
#include "platform/render/scene/render_fields.hpp"

namespace sniper {

class RendererComponent : public Component {
 public:
  bool castShadows = true;
  bool receiveShadows = true;

  const MaterialRef& sharedMaterial() const { return material_; }
  void setSharedMaterial(MaterialRef m);
  // This renderer's own material (a copy of the shared one, or a plain white lit one when it had none).
  const MaterialRef& material();
  // Gives this renderer `m` as its own material; material() returns it without copying.
  void setMaterial(MaterialRef m);

  // A sphere in world metres holding everything this renderer draws; false when it draws nothing.
  virtual bool worldBounds(Vec3& centre, float& radius) const = 0;

  // For the binding: the member content loads as "material".
  static MaterialRef RendererComponent::*materialField() { return &RendererComponent::material_; }

 private:
  MaterialRef material_;
  std::weak_ptr<render::Material> ownCopy_;  // the copy material() made (or setMaterial gave), if it is still used
};

}  // namespace sniper

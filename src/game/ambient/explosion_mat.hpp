// Drives the explosion shader of a fireball sphere: at start the renderer gets its own copy of its material (so each
// explosion has its own parameters) with `ramp` as "_RampTex"; then every frame "_SpherePos" follows the object's
// world position and "_Radius", the solid core, is half the sphere's smallest world scale less 2 m. A fireball that
// grows (its scale animated) thus shows a core that swells behind its glowing edge; below a scale of 4 the core is
// gone and only the glow shows.
#pragma once

#include "platform/core/engine.hpp"
#include "platform/render/scene/render_fields.hpp"

namespace sniper {

class ExplosionMat : public Component {
 public:
  bool doUpdate = false;  // set at start
  TextureRef ramp;        // the fire ramp; none: the shader's own

  void start() override;
  void update() override;

 private:
  MaterialRef material_;
};

}  // namespace sniper

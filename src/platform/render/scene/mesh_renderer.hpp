// Draws a primitive mesh with a material at its object's world pose (scale included), on the object's layer.
//
// Content:
//   {"type": "MeshRenderer", "mesh": "box", "material": {"shader": "lit", "color": [0.8, 0.2, 0.1, 1],
//    "texture": "brick", "worldUv": 3}, "castShadows": true}
// (material forms in render_fields.hpp). Disabling the component hides the mesh.
#pragma once

#include "platform/render/scene/renderer_component.hpp"
#include "platform/render/world_types.hpp"

namespace sniper {

class MeshRenderer final : public RendererComponent {
 public:
  MeshRef mesh;

  bool worldBounds(Vec3& centre, float& radius) const override;
  // What the renderer draws for it this frame; false when there is no mesh.
  bool drawItem(render::DrawItem& out) const;
};

}  // namespace sniper

// A polyline drawn as a camera-facing ribbon (tracers, debug sweeps, lines drawn with the pointer). Points are in
// world metres, or in the object's own space when useWorldSpace is off; widths are metres and fade linearly from
// start to end along the line, as do the colours.
//
// Content:
//   {"type": "LineRenderer", "positions": [[0, 0, 0], [0, 0, 5]], "useWorldSpace": true, "loop": false,
//    "startWidth": 0.1, "endWidth": 0.1, "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 1],
//    "material": {"shader": "additive", "color": [1, 0.8, 0.3, 1]}}
// Without a material the line is unlit and alpha-blended. Fewer than two points draw nothing.
#pragma once

#include <vector>

#include "platform/render/scene/renderer_component.hpp"
#include "platform/render/world_types.hpp"

namespace sniper {

class LineRenderer final : public RendererComponent {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Grows with points at the origin or drops points from the end.
  void setPositionCount(int count);
  // Out-of-range indices are ignored (reads give the origin).
  void setPosition(int index, Vec3 position);
  Vec3 getPosition(int index) const;
  void setPositions(std::vector<Vec3> points) { positions = std::move(points); }

  bool worldBounds(Vec3& centre, float& radius) const override;
  // The strip the renderer draws, points in world metres.
  render::LineStrip strip() const;
};

}  // namespace sniper

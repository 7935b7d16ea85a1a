// Draws straight lines with the pointer (or the first finger): pressing starts a line at the pointer, dragging moves
// its end, lifting finishes it. Each line is a new scene object named "Line0", "Line1", ... (numbered by the lines
// finished before it) with a two-point world-space line renderer in `material`. Points are the pointer turned into
// a world point by the main camera, flattened onto z = 0. Without a main camera nothing is drawn.
#pragma once

#include "platform/core/engine.hpp"
#include "platform/render/scene/render_fields.hpp"

namespace sniper {

class LineRenderer;

class DrawLine : public Component {
 public:
  Ref<LineRenderer> line;  // the line being drawn, or none
  Vec3 mousePos{0};        // the last point, world metres
  MaterialRef material;
  int currLines = 0;  // lines finished so far

  void update() override;

 private:
  bool pointerPoint(Vec3& out) const;
};

}  // namespace sniper

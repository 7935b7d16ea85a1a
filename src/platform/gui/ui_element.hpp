// What the GUI service asks of a component on a canvas when it walks the canvas in hierarchy order in the paint
// pass: bring its look up to date (a button tints its image, a slider moves its fill), draw itself, and whether it
// catches touches over its rectangle. Only components that are enabled on active objects are asked.
#pragma once

#include "platform/gui/ui_node.hpp"

namespace sniper::render {
class GuiBatch;
}

namespace sniper {

class UiElement {
 public:
  virtual ~UiElement() = default;
  // Called for every element of an object before any of them paints, parents before children.
  virtual void syncVisuals() {}
  // Draws into the batch; the batch's transform is already the node's draw matrix and its clip the node's clip.
  virtual void paint(render::GuiBatch& batch, const UiNode& node) {}
  // Touches on the node's rectangle land on this object (and go up to the first handler above it).
  virtual bool isRaycastTarget() const { return false; }
};

}  // namespace sniper

// Walks the retained GUI: which canvases draw and in what order, each canvas's active objects in hierarchy order
// with their layout nodes, painting them into a batch, and finding the widget a touch lands on.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/gui/ui_node.hpp"

namespace sniper::render {
class GuiBatch;
}

namespace sniper {

class Canvas;
class GameObject;
class World;

class UiTree {
 public:
  struct DrawOrder {
    std::vector<Canvas*> underImmediate;  // by sortOrder, then creation order
    std::vector<Canvas*> overImmediate;
  };
  // The enabled canvases on active objects that have no canvas above them.
  static DrawOrder canvases(const World& world);
  // The same into `order`, which keeps its memory from one frame to the next.
  static void canvases(const World& world, DrawOrder& order);

  // fn(object, node) for the canvas's object and every active object under it, parents before children, children
  // in order.
  static void walk(const Canvas& canvas, Vec2 screenSizePixels,
                   const std::function<void(GameObject&, const UiNode&)>& fn);

  // Brings every element's look up to date and paints the canvas; leaves the batch's transform at identity.
  static void paint(const Canvas& canvas, Vec2 screenSizePixels, render::GuiBatch& batch);
  // The first half of paint alone: every element's look brought up to date (a slider places its parts), nothing
  // drawn. For frames whose batch nobody will draw.
  static void syncVisuals(const Canvas& canvas, Vec2 screenSizePixels);

  // The topmost object under a GUI pixel point that has an element catching touches; null when none. Canvases in
  // `ignore` are looked through, as if they were not there.
  static GameObject* raycast(const World& world, Vec2 guiPoint, const std::vector<const Canvas*>& ignore = {});
};

}  // namespace sniper

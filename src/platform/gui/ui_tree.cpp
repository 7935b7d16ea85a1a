// Canvas traversal for painting and hit tests.
#include "platform/gui/ui_tree.hpp"

#include <algorithm>

#include "platform/core/world.hpp"
#include "platform/gui/canvas.hpp"
#include "platform/gui/ui_element.hpp"
#include "platform/render/gui_batch.hpp"

namespace sniper {
namespace {

// A disabled canvas, or one on an inactive object, is no root. The check for a canvas above starts
// at the parent and does not ask whether that canvas is enabled. A nested canvas is reached by its
// root's walk like an ordinary object, so listing it here as well would paint it twice.
bool isRootCanvas(const Canvas& c) {
  if (!c.alive() || !c.isActiveAndEnabled()) return false;
  for (const Transform* t = c.transform().parent(); t; t = t->parent()) {
    if (t->gameObject().getComponent<Canvas>()) return false;
  }
  return true;
}

// The children of the objects being walked, as they were when each object was reached, so that the walk survives an
// element moving objects about while it is visited. One stack serves every walk (each takes its part on top and
// gives it back), so painting does not allocate from frame to frame.
std::vector<Transform*>& childStack() {
  static std::vector<Transform*> stack;
  return stack;
}

// Calls `fn` on each live, active child of `object`, taken as the children were when the call began.
template <class Fn>
void forEachActiveChild(GameObject& object, Fn&& fn) {
  std::vector<Transform*>& stack = childStack();
  const size_t begin = stack.size();
  const std::vector<Transform*>& children = object.transform().children();
  stack.insert(stack.end(), children.begin(), children.end());
  const size_t end = stack.size();
  for (size_t i = begin; i < end; ++i) {
    GameObject& child = stack[i]->gameObject();
    if (!child.alive() || !child.activeSelf()) continue;
    fn(child);
  }
  stack.resize(begin);
}

void visit(GameObject& object, const UiNode& node, const std::function<void(GameObject&, const UiNode&)>& fn) {
  fn(object, node);
  forEachActiveChild(object, [&](GameObject& child) { visit(child, childNode(node, child), fn); });
}

template <class Fn>
void forEachElement(const GameObject& object, Fn&& fn) {
  for (const auto& c : object.components()) {
    if (!c->alive() || !c->enabled()) continue;
    if (auto* e = componentAs<UiElement>(*c)) fn(*e);
  }
}

Vec2 screenOf(const World& w) { return {static_cast<float>(w.screenWidth()), static_cast<float>(w.screenHeight())}; }

}  // namespace

UiTree::DrawOrder UiTree::canvases(const World& world) {
  DrawOrder order;
  canvases(world, order);
  return order;
}

void UiTree::canvases(const World& world, DrawOrder& order) {
  static std::vector<Canvas*> found;
  world.findObjectsOfType(found);
  order.underImmediate.clear();
  order.overImmediate.clear();
  for (Canvas* c : found) {
    if (!isRootCanvas(*c)) continue;
    (c->overImmediate ? order.overImmediate : order.underImmediate).push_back(c);
  }
  // Stable, in place: canvases of equal sortOrder keep creation order. An insertion sort, as there are only a few.
  auto sortInPlace = [](std::vector<Canvas*>& v) {
    for (size_t i = 1; i < v.size(); ++i) {
      Canvas* c = v[i];
      size_t j = i;
      for (; j > 0 && c->sortOrder < v[j - 1]->sortOrder; --j) v[j] = v[j - 1];
      v[j] = c;
    }
  };
  sortInPlace(order.underImmediate);
  sortInPlace(order.overImmediate);
}

void UiTree::walk(const Canvas& canvas, Vec2 screen, const std::function<void(GameObject&, const UiNode&)>& fn) {
  visit(canvas.gameObject(), canvasNode(canvas, screen), fn);
}

void UiTree::paint(const Canvas& canvas, Vec2 screen, render::GuiBatch& batch) {
  walk(canvas, screen, [&batch](GameObject& object, const UiNode& node) {
    forEachElement(object, [](UiElement& e) { e.syncVisuals(); });
    batch.setTransform(node.matrix);
    if (node.clipped()) batch.pushClip({node.clip.x, node.clip.y, node.clip.width, node.clip.height});
    forEachElement(object, [&](UiElement& e) { e.paint(batch, node); });
    // node is const here, so this test gives the same answer as the one before pushClip and the
    // clip stack stays balanced.
    if (node.clipped()) batch.popClip();
  });
  batch.setTransform(glm::mat3(1.0f));
}

namespace {

// The walk of paint without the layout nodes, which syncVisuals does not need: the same objects in the same order.
void syncObject(GameObject& object) {
  forEachElement(object, [](UiElement& e) { e.syncVisuals(); });
  forEachActiveChild(object, [](GameObject& child) { syncObject(child); });
}

}  // namespace

void UiTree::syncVisuals(const Canvas& canvas, Vec2) { syncObject(canvas.gameObject()); }

GameObject* UiTree::raycast(const World& world, Vec2 guiPoint, const std::vector<const Canvas*>& ignore) {
  const DrawOrder order = canvases(world);
  std::vector<Canvas*> topFirst(order.overImmediate.rbegin(), order.overImmediate.rend());
  topFirst.insert(topFirst.end(), order.underImmediate.rbegin(), order.underImmediate.rend());
  const Vec2 screen = screenOf(world);
  for (const Canvas* c : topFirst) {
    if (std::find(ignore.begin(), ignore.end(), c) != ignore.end()) continue;
    GameObject* top = nullptr;
    walk(*c, screen, [&](GameObject& object, const UiNode& node) {
      bool catches = false;
      forEachElement(object, [&](UiElement& e) { catches = catches || e.isRaycastTarget(); });
      if (catches && node.hit(guiPoint)) top = &object;
    });
    if (top) return top;
  }
  return nullptr;
}

}  // namespace sniper

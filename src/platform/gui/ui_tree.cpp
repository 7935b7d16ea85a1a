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

// Depth first, the object before its children: what is visited later is painted on top. paint()
// and raycast() both rely on this order.
void visit(GameObject& object, const UiNode& node, const std::function<void(GameObject&, const UiNode&)>& fn) {
  fn(object, node);
  // A copy, so that the walk survives an element moving objects about while it is visited.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* t : children) {
    GameObject& child = t->gameObject();
    // Testing activeSelf is enough, since an inactive object ends the descent and nothing below it
    // is reached.
    if (!child.alive() || !child.activeSelf()) continue;
    visit(child, childNode(node, child), fn);
  }
}

template <class Fn>
void forEachElement(const GameObject& object, Fn&& fn) {
  for (const auto& c : object.components()) {
    if (!c->alive() || !c->enabled()) continue;
    if (auto* e = dynamic_cast<UiElement*>(c.get())) fn(*e);
  }
}

Vec2 screenOf(const World& w) { return {static_cast<float>(w.screenWidth()), static_cast<float>(w.screenHeight())}; }

}  // namespace

UiTree::DrawOrder UiTree::canvases(const World& world) {
  DrawOrder order;
  for (Canvas* c : world.findObjectsOfType<Canvas>()) {
    if (!isRootCanvas(*c)) continue;
    (c->overImmediate ? order.overImmediate : order.underImmediate).push_back(c);
  }
  auto bySort = [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; };
  // The sort has to be stable, so that canvases with equal sortOrder keep the order in which the
  // world listed them.
  std::stable_sort(order.underImmediate.begin(), order.underImmediate.end(), bySort);
  std::stable_sort(order.overImmediate.begin(), order.overImmediate.end(), bySort);
  return order;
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

GameObject* UiTree::raycast(const World& world, Vec2 guiPoint) {
  const DrawOrder order = canvases(world);
  // Reverse paint order: with sortOrder 1 and 2 under and 5 over, the canvases are tried as 5, 2,
  // 1.
  std::vector<Canvas*> topFirst(order.overImmediate.rbegin(), order.overImmediate.rend());
  topFirst.insert(topFirst.end(), order.underImmediate.rbegin(), order.underImmediate.rend());
  const Vec2 screen = screenOf(world);
  for (const Canvas* c : topFirst) {
    GameObject* top = nullptr;
    walk(*c, screen, [&](GameObject& object, const UiNode& node) {
      bool catches = false;
      forEachElement(object, [&](UiElement& e) { catches = catches || e.isRaycastTarget(); });
      // No early exit: a later hit replaces an earlier one because it is painted above it. Objects
      // without a catching element let the touch through to what lies beneath.
      if (catches && node.hit(guiPoint)) top = &object;
    });
    if (top) return top;
  }
  return nullptr;
}

}  // namespace sniper

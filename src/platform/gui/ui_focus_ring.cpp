#include "platform/gui/ui_focus_ring.hpp"

#include <cmath>
#include <limits>

#include "platform/gui/button.hpp"
#include "platform/gui/canvas.hpp"
#include "platform/gui/ui_tree.hpp"
#include "platform/input/input.hpp"
#include "platform/render/gui_batch.hpp"

namespace sniper {
namespace {

Vec2 centreOf(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

// The button itself, or something drawn on it (its label), is what a tap there reaches.
bool reaches(const GameObject* hit, const GameObject& button) {
  for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    if (&t->gameObject() == &button) return true;
  }
  return false;
}

}  // namespace

Button* UiFocusRing::focused() const { return focus_.get(); }

void UiFocusRing::clear() { focus_ = nullptr; }

void UiFocusRing::takeInput(World& world, const Input* input) {
  const bool held = holdAsked_;
  holdAsked_ = false;
  if (!input || held || input->touchCount() > 0) {
    clear();
    return;
  }
  Vec2 direction{0.0f};
  if (input->getKeyDown("gamepad dpad up")) direction = {0, -1};
  if (input->getKeyDown("gamepad dpad down")) direction = {0, 1};
  if (input->getKeyDown("gamepad dpad left")) direction = {-1, 0};
  if (input->getKeyDown("gamepad dpad right")) direction = {1, 0};
  const bool pressA = input->getKeyDown("gamepad a");
  const bool asked = direction != Vec2(0.0f) || pressA;
  // Nothing to look at until the gamepad asks for the ring (so a frame without it costs nothing).
  if (!focus_ && !asked) return;

  collect(world);
  const Candidate* current = find(focus_.get());
  if (!current) {
    // First use, or the focused button went out of reach: start again on what is on top now, without acting.
    current = firstInReadingOrder();
    focus_ = current ? current->button : nullptr;
    if (current) focusBounds_ = current->bounds;
    return;
  }
  if (direction != Vec2(0.0f)) {
    if (const Candidate* next = nearestToward(*current, direction)) current = next;
    focus_ = current->button;
  }
  focusBounds_ = current->bounds;
  if (pressA && direction == Vec2(0.0f)) current->button->press();
}

void UiFocusRing::collect(World& world) {
  candidates_.clear();
  const UiTree::DrawOrder order = UiTree::canvases(world);
  const Vec2 screen{static_cast<float>(world.screenWidth()), static_cast<float>(world.screenHeight())};
  auto gather = [&](const std::vector<Canvas*>& canvases) {
    for (const Canvas* c : canvases) {
      UiTree::walk(*c, screen, [&](GameObject& object, const UiNode& node) {
        Button* button = object.getComponent<Button>();
        if (!button || !button->canPress()) return;
        const Rect bounds = node.screenBounds();
        if (bounds.width <= 0 || bounds.height <= 0) return;
        candidates_.push_back({button, bounds});
      });
    }
  };
  gather(order.underImmediate);
  gather(order.overImmediate);
  // Only the buttons a tap on their middle would reach: what lies under a panel is out of play.
  std::erase_if(candidates_, [&](const Candidate& c) {
    return !reaches(UiTree::raycast(world, centreOf(c.bounds)), c.button->gameObject());
  });
}

const UiFocusRing::Candidate* UiFocusRing::find(const Button* button) const {
  if (!button) return nullptr;
  for (const Candidate& c : candidates_) {
    if (c.button == button) return &c;
  }
  return nullptr;
}

const UiFocusRing::Candidate* UiFocusRing::firstInReadingOrder() const {
  // Top row first (buttons whose middles lie within half a button's height count as one row), left to right.
  const Candidate* best = nullptr;
  for (const Candidate& c : candidates_) {
    if (!best) {
      best = &c;
      continue;
    }
    const Vec2 a = centreOf(c.bounds), b = centreOf(best->bounds);
    const float row = 0.5f * std::min(c.bounds.height, best->bounds.height);
    if (a.y < b.y - row || (std::abs(a.y - b.y) <= row && a.x < b.x)) best = &c;
  }
  return best;
}

const UiFocusRing::Candidate* UiFocusRing::nearestToward(const Candidate& from, Vec2 direction) const {
  // Distance along the press counts once, distance across it twice: down from a button in a grid is the one
  // under it rather than a nearer one diagonally below.
  const Vec2 start = centreOf(from.bounds);
  const Candidate* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Candidate& c : candidates_) {
    if (c.button == from.button) continue;
    const Vec2 d = centreOf(c.bounds) - start;
    const float along = d.x * direction.x + d.y * direction.y;
    if (along < 1.0f) continue;
    const float across = std::abs(d.x * direction.y - d.y * direction.x);
    const float score = along + 2.0f * across;
    if (score < bestScore) {
      bestScore = score;
      best = &c;
    }
  }
  return best;
}

void UiFocusRing::paint(render::GuiBatch& batch) const {
  if (!focus_) return;
  const float t = std::max(3.0f, std::round(focusBounds_.height * 0.06f));
  const Rect& r = focusBounds_;
  const glm::vec4 colour{1.0f, 0.82f, 0.25f, 1.0f};
  batch.fillRect(render::Rect{r.x - t, r.y - t, r.width + 2 * t, t}, colour);
  batch.fillRect(render::Rect{r.x - t, r.y + r.height, r.width + 2 * t, t}, colour);
  batch.fillRect(render::Rect{r.x - t, r.y, t, r.height}, colour);
  batch.fillRect(render::Rect{r.x + r.width, r.y, t, r.height}, colour);
}

}  // namespace sniper

// Slider value rules, parts and touch handling.
#include "platform/gui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/gui_batch.hpp"
#include "platform/render/procedural_textures.hpp"

namespace sniper {

// Content sets the value without going through set(), so the parts are placed here once, without
// notifying.
void Slider::awake() { placeParts(); }

float Slider::constrain(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (!std::isfinite(v)) v = lo;
  float c = std::clamp(v, lo, hi);
  if (wholeNumbers) {
    float r = std::round(c);
    if (r > hi) r = std::floor(hi);
    if (r < lo) r = std::ceil(lo);
    if (r >= lo && r <= hi) c = r;  // a range without a whole number in it keeps the clamped value
  }
  return c;
}

float Slider::value() const { return constrain(value_); }

void Slider::setValue(float v) { set(v, true); }

void Slider::setValueWithoutNotify(float v) { set(v, false); }

// Also works for a reversed range: with minValue 10, maxValue 0 and value 4 it gives -6 / -10 =
// 0.6. Equal bounds return early to avoid dividing by zero.
float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

// A non-finite position leaves the value alone, whereas setValue would turn it into the lower
// bound.
void Slider::setNormalizedValue(float t) {
  if (!std::isfinite(t)) return;
  setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

// The old value is read through value(), so a stored 9 in a range of 0..4 counts as 4, and setting
// 4 notifies nobody. The new value is stored and the parts moved before any handler runs, so
// handlers read the new state.
void Slider::set(float v, bool notify) {
  const float old = value();
  const float now = constrain(v);
  value_ = now;
  placeParts();
  // This also ends recursion when a handler sets the value the slider already has.
  if (!notify || now == old) return;
  // Handlers may destroy the slider, so they run from copies.
  std::vector<OpBinding> bindings = onValueChanged;
  const auto listeners = listeners_;
  for (OpBinding& b : bindings) {
    // Only the copy is filled in, so the slider's own binding stays without an argument and takes
    // the new value next time too.
    if (std::holds_alternative<std::monostate>(b.arg)) b.arg = now;
    b.invoke();
  }
  for (const auto& l : listeners) l(now);
}

// Anchors are fractions of the parent's rectangle, with y growing upward. Only the axis of travel
// changes; the other keeps 0..1, the full thickness. At t = 0.25, RightToLeft gives the fill
// 0.75..1 and puts the handle at 0.75.
void Slider::placeParts() {
  const float t = normalizedValue();
  Vec2 fillMin(0.0f), fillMax(1.0f), handleMin(0.0f), handleMax(1.0f);
  switch (direction) {
    case Direction::LeftToRight:
      fillMax.x = t;
      handleMin.x = handleMax.x = t;
      break;
    case Direction::RightToLeft:
      fillMin.x = 1.0f - t;
      handleMin.x = handleMax.x = 1.0f - t;
      break;
    case Direction::BottomToTop:
      fillMax.y = t;
      handleMin.y = handleMax.y = t;
      break;
    case Direction::TopToBottom:
      fillMin.y = 1.0f - t;
      handleMin.y = handleMax.y = 1.0f - t;
      break;
  }
  if (UiRect* f = fillRect.get()) {
    f->anchorMin = fillMin;
    f->anchorMax = fillMax;
  }
  if (UiRect* h = handleRect.get()) {
    h->anchorMin = handleMin;
    h->anchorMax = handleMax;
  }
}

// Picks up a value, range or direction that was changed through the fields, without a setter.
void Slider::syncVisuals() { placeParts(); }

void Slider::paint(render::GuiBatch& batch, const UiNode& node) {
  if (!drawsItself()) return;
  const Rect r = node.layoutRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const float dim = interactable ? 1.0f : 0.5f;
  auto colour = [dim](Color c) { return glm::vec4(c.r, c.g, c.b, c.a * dim); };
  const float t = normalizedValue();
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  // The track is a bar a third of the rectangle's thickness through its middle; the knob is as thick as the
  // rectangle and sits at the value.
  render::Rect track{r.x, r.y + r.height / 3.0f, r.width, r.height / 3.0f};
  if (!horizontal) track = {r.x + r.width / 3.0f, r.y, r.width / 3.0f, r.height};
  batch.fillRect(track, colour(backgroundColor));
  render::Rect filled = track;
  Vec2 knobCentre(0.0f);
  // Here y grows downward, the reverse of the anchors, so BottomToTop measures from the lower
  // edge: with r.y 100, height 200 and t 0.25, the fill is 50 high from y 250, and the knob centre
  // is at 250.
  switch (direction) {
    case Direction::LeftToRight:
      filled.width = track.width * t;
      knobCentre = {r.x + r.width * t, r.y + r.height * 0.5f};
      break;
    case Direction::RightToLeft:
      filled.width = track.width * t;
      filled.x = track.x + track.width - filled.width;
      knobCentre = {r.xMax() - r.width * t, r.y + r.height * 0.5f};
      break;
    case Direction::BottomToTop:
      filled.height = track.height * t;
      filled.y = track.y + track.height - filled.height;
      knobCentre = {r.x + r.width * 0.5f, r.yMax() - r.height * t};
      break;
    case Direction::TopToBottom:
      filled.height = track.height * t;
      knobCentre = {r.x + r.width * 0.5f, r.y + r.height * t};
      break;
  }
  batch.fillRect(filled, colour(fillColor));
  // The knob is centred on the value, so at either end half of it reaches past the rectangle.
  const float side = horizontal ? r.height : r.width;
  render::ImageStyle knob;
  knob.colour = colour(fillColor);
  batch.drawImage(render::proceduralTexture("pad_knob"),
                  {knobCentre.x - side * 0.5f, knobCentre.y - side * 0.5f, side, side}, knob);
}

// Measures against the parent of the handle or fill, because the part itself moves with the value
// and would shift the scale under the finger. A part without a parent falls back to the slider's
// own rectangle.
void Slider::followPointer(Vec2 guiPoint) {
  const GameObject* area = &gameObject();
  const UiRect* part = handleRect ? handleRect.get() : fillRect.get();
  if (part && part->transform().parent()) area = &part->transform().parent()->gameObject();
  const auto node = resolveUiNode(*area);
  if (!node) return;
  const auto p = node->toLayout(guiPoint);
  const Rect r = node->layoutRect();
  if (!p || r.width <= 0.0f || r.height <= 0.0f) return;
  float t = 0.0f;
  // With r.x 100 and width 200, a finger at 150 gives 0.25 for LeftToRight and 0.75 for
  // RightToLeft. Past the ends t leaves 0..1, and setNormalizedValue clamps it.
  switch (direction) {
    case Direction::LeftToRight: t = (p->x - r.x) / r.width; break;
    case Direction::RightToLeft: t = (r.xMax() - p->x) / r.width; break;
    case Direction::BottomToTop: t = (r.yMax() - p->y) / r.height; break;
    case Direction::TopToBottom: t = (p->y - r.y) / r.height; break;
  }
  setNormalizedValue(t);
}

void Slider::pointerDown(const UiPointerEvent& e) {
  if (interactable && isActiveAndEnabled()) followPointer(e.position);
}

// Checked on every move, so a slider switched off in the middle of a drag stops following the
// finger.
void Slider::drag(const UiPointerEvent& e) {
  if (interactable && isActiveAndEnabled()) followPointer(e.position);
}

struct SliderBinding {
  static void bindType() {
    bind<Slider>("Slider")
        .field("interactable", &Slider::interactable)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value_)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("backgroundColor", &Slider::backgroundColor)
        .field("fillColor", &Slider::fillColor)
        .field("onValueChanged", &Slider::onValueChanged)
        .op("setValue", &Slider::setValue)
        .op("setNormalizedValue", &Slider::setNormalizedValue);
  }
};

SNIPER_BIND(Slider) { SliderBinding::bindType(); }

}  // namespace sniper

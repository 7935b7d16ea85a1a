#include "game/weapon/touch_screen_val.hpp"

#include <algorithm>

#include "game/weapon/look_easing.hpp"
#include "platform/gui/gui.hpp"
#include "platform/gui/gui_system.hpp"
#include "platform/input/input.hpp"

namespace sniper {
namespace {

// The constructors reach this through Initial, so a pad can be built while no world is current;
// 1280 by 720 applies then.
int screenW() { return World::current() ? World::current()->screenWidth() : 1280; }
int screenH() { return World::current() ? World::current()->screenHeight() : 720; }

const std::vector<Touch>& currentTouches() {
  // Static, so the reference returned when there is no input outlives the call.
  static const std::vector<Touch> none;
  Input* in = Input::current();
  return in ? in->touches() : none;
}

// The trailing reference of a drag covers half its gap to the finger in each 1/60 s.
constexpr float kFixdragShare = 0.5f;

// Real time of this frame (touches move in real time), capped like the game's frame step.
float frameSeconds() {
  const World* w = World::current();
  return w ? std::min(w->time().unscaledDeltaTime, w->time().maximumDeltaTime) : 1.0f / look::kTunedFrameRate;
}

bool isDown(TouchPhase p) { return p == TouchPhase::Began || p == TouchPhase::Stationary; }
bool isUp(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

}  // namespace

void TouchScreenVal::Initial() {
  const int w = screenW(), h = screenH();
  const float halfW = static_cast<float>(w / 2), halfH = static_cast<float>(h / 2);
  const Rect a{ButtonArea.x * layoutScale, ButtonArea.y * layoutScale, ButtonArea.width * layoutScale,
               ButtonArea.height * layoutScale};
  switch (Position) {
    case TouchPosition::Top: AreaTouch = {0, 0, static_cast<float>(w) / 1.6f, static_cast<float>(h)}; break;
    case TouchPosition::Middle:
      AreaTouch = {halfW - a.width * 0.5f + a.x, halfH - a.height * 0.5f + a.y, a.width, a.height};
      break;
    case TouchPosition::Bottom:
      AreaTouch = {halfW - a.width * 0.5f + a.x, static_cast<float>(h) - a.height + a.y, a.width, a.height};
      break;
    case TouchPosition::TopLeft: AreaTouch = {a.x, a.y, a.width, a.height}; break;
    case TouchPosition::TopRight: AreaTouch = {static_cast<float>(w) - a.width + a.x, a.y, a.width, a.height}; break;
    case TouchPosition::MiddleLeft: AreaTouch = {a.x, halfH - a.height * 0.5f + a.y, a.width, a.height}; break;
    case TouchPosition::MiddleRight:
      AreaTouch = {static_cast<float>(w) - a.width + a.x, halfH - a.height * 0.5f + a.y, a.width, a.height};
      break;
    case TouchPosition::BottomLeft: AreaTouch = {a.x, static_cast<float>(h) - a.height + a.y, a.width, a.height}; break;
    case TouchPosition::BottomRight:
      AreaTouch = {static_cast<float>(w) - a.width + a.x, static_cast<float>(h) - a.height + a.y, a.width, a.height};
      break;
    default: break;
  }
  buttonPositionInitial = {AreaTouch.x + AreaTouch.width * 0.5f, AreaTouch.y + AreaTouch.height * 0.5f};
}

bool TouchScreenVal::inside(Vec2 p) const {
  const float y = static_cast<float>(screenH()) - p.y;
  return AreaTouch.x <= p.x && p.x <= AreaTouch.xMax() && AreaTouch.y <= y && y <= AreaTouch.yMax();
}

void TouchScreenVal::Update() {
  for (const Touch& t : currentTouches()) {
    // A finger lifted anywhere on the screen releases the pad, not just one lifted on it.
    if (isUp(t.phase)) IsPressed = false;
  }
  Initial();
}

// Both button queries: a touch in one of the `active` phases on the pad presses it; a touch in any other phase,
// wherever it is, releases it.
template <class Phases>
static bool buttonQuery(TouchScreenVal& pad, Phases active) {
  pad.buttonPosition = pad.buttonPositionInitial;
  bool result = false;
  for (const Touch& t : currentTouches()) {
    if (active(t.phase)) {
      if (pad.inside(t.position)) {
        pad.IsPressed = true;
        result = true;
      }
    } else {
      pad.IsPressed = false;
    }
  }
  // The result can differ from IsPressed: one matching touch makes it true for good, while a later
  // touch in another phase still clears the flag.
  return result;
}

bool TouchScreenVal::OnTouchPress() { return buttonQuery(*this, isDown); }

bool TouchScreenVal::OnTouchRelease() { return buttonQuery(*this, isUp); }

// Adds up each finger's offset from controllerPositionTemp and normalises the sum, so the length
// of the drag is lost and only its direction remains. A finger that lands in this call sets the
// reference and adds nothing.
Vec2 TouchScreenVal::OnTouchDirection(bool fixdrag) {
  buttonPosition = buttonPositionInitial;
  Vec2 sum(0);
  const float h = static_cast<float>(screenH());
  for (const Touch& t : currentTouches()) {
    if (!inside(t.position)) continue;
    const Vec2 q(t.position.x, h - t.position.y);
    if (t.phase == TouchPhase::Began) {
      controllerPositionNext = controllerPositionTemp = buttonPosition = q;
    } else {
      controllerPositionNext = q;
      const Vec2 d = q - controllerPositionTemp;
      sum.x += d.x;
      // q has y down and the result has y up, hence the subtraction.
      sum.y -= d.y;
      // The reference closes half the distance on each call, so a finger held still 40 pixels away
      // measures 40, then 20, then 10. Without fixdrag it stays where the finger landed.
      if (fixdrag) controllerPositionTemp += (q - controllerPositionTemp) * 0.5f;
      buttonPosition = q;
    }
    IsPressed = true;
  }
  return normalizedOrZero(sum);
}

Vec2 TouchScreenVal::OnDragDirection(bool fixdrag) {
  buttonPosition = buttonPositionInitial;
  const auto& touches = currentTouches();
  if (touches.size() != 1 || !inside(touches[0].position)) return Vec2(0);
  const Touch& t = touches[0];
  const Vec2 q(t.position.x, static_cast<float>(screenH()) - t.position.y);
  IsPressed = true;
  if (t.phase == TouchPhase::Began) {
    controllerPositionNext = controllerPositionTemp = buttonPosition = q;
    return Vec2(0);
  }
  controllerPositionNext = q;
  Vec2 result = q - controllerPositionTemp;
  if (fixdrag) {
    // The reference trails the finger, halving the gap every 1/60 s, and each frame hands on twice the ground the
    // reference covered: over a drag the view turns by twice the finger's travel, spread over a short glide, at
    // any frame rate (at 60 frames per second this is exactly the gap to the reference). When the finger lifts,
    // the rest of the glide is handed on at once, so a drag and the same drag back return to the same view.
    const float share = isUp(t.phase) ? 1.0f : look::easedShare(kFixdragShare, frameSeconds());
    const Vec2 covered = result * share;
    controllerPositionTemp += covered;
    result = covered * (1.0f / kFixdragShare);
  }
  buttonPosition = q;
  return result;
}

void TouchScreenVal::Draw() {
  Update();
  const Vec2 centre(AreaTouch.x + AreaTouch.width * 0.5f, AreaTouch.y + AreaTouch.height * 0.5f);
  const float dt = World::current() ? World::current()->deltaTime() : 0.0f;
  const Vec2 gap = centre - buttonPositionInitial;
  const float len = glm::length(gap);
  buttonPositionInitial = len <= 3 * dt || len == 0 ? centre : buttonPositionInitial + gap / len * (3 * dt);
  paint();
}

void TouchScreenVal::paint() const {
  if (ImgBG) {
    Gui::drawTexture(AreaTouch, ImgBG);
    // A pad with a picture is a control on screen, which an ad must leave clear.
    if (GuiSystem* gui = GuiSystem::current()) gui->markControl(AreaTouch);
  }
  if (ImgButton) {
    const float s = AreaTouch.width * 0.5f * (IsPressed ? 1.5f : 1.0f);
    Gui::drawTexture(Rect{buttonPosition.x - s * 0.5f, buttonPosition.y - s * 0.5f, s, s}, ImgButton);
  }
}

void TouchScreenVal::describe(StructBinder<TouchScreenVal>& b) {
  b.field("Position", &TouchScreenVal::Position)
      .field("ButtonArea", &TouchScreenVal::ButtonArea)
      .field("ImgBG", &TouchScreenVal::ImgBG)
      .field("ImgButton", &TouchScreenVal::ImgButton);
}

}  // namespace sniper

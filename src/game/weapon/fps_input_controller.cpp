/*
 * Each frame, update gathers aim from the touch pad, captured mouse and right stick into one look
 * input and hands it to FPSController, while fire and zoom requests go to GunHanddle. The button
 * handlers take the same route and are also called by DesktopControls. The current fire mode is
 * kept in the preferences, where Gun reads it, so the toggle needs no direct link to the rifle.
 * The pads are rescaled before they are read or drawn.
 */
#include "game/weapon/fps_input_controller.hpp"

#include <algorithm>
#include <cmath>

#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "game/weapon/fps_controller.hpp"
#include "game/weapon/gun.hpp"
#include "game/weapon/gun_handdle.hpp"
#include "game/weapon/look_settings.hpp"
#include "platform/gui/canvas.hpp"
#include "platform/input/input.hpp"

namespace sniper {

void FPSInputController::awake() {
  FPSmotor = getComponent<FPSController>();
  gunHanddle = getComponent<GunHanddle>();
  // The pads as authored, anchored to this screen.
  fitPads();
  for (TouchScreenVal* pad : {&touchMove, &touchAim, &touchShoot, &touchZoom}) pad->Initial();
}

void FPSInputController::fitPads() {
  // The canvas is looked up again on each call until one is found; until then the pads use a scale
  // of 1.
  if (!hud_) hud_ = gameObject().getComponentInChildren<Canvas>(true);
  const float scale = hud_ ? hud_->scale() : 1.0f;
  for (TouchScreenVal* pad : {&touchMove, &touchAim, &touchShoot, &touchZoom}) pad->layoutScale = scale;
}

void FPSInputController::start() {
  world().setTargetFrameRate(60);
  // Every level starts in the player's default fire mode (auto-fire unless the options panel chose manual).
  KeyValueStore& prefs = world().prefs();
  // Any stored default other than kManualFireMode selects auto-fire. This overwrites the current
  // mode, so a switch made through Auto_fire lasts only until the next start.
  const bool manual = prefs.getInt(saved::kFireModeDefault) == saved::kManualFireMode;
  prefs.setInt(saved::kAutoFire, manual ? saved::kManualFireMode : saved::kAutoFireMode);
  showFace(manual ? 0 : 1);
}

void FPSInputController::update() {
  Input* in = Input::current();
  fitPads();
  // The pad's y is negated when it joins the look input; mouse and stick movement are added with
  // their signs unchanged.
  const Vec2 v = touchAim.OnDragDirection(true);
  // Every way of aiming adds into the same look input, which the player's look settings then shape.
  Vec2 lookInput = Vec2(v.x, -v.y) * TouchSensMult;
  const LookSettings settings = LookSettings::read(world().prefs());
  if (in) {
    if (in->pointerCaptured()) lookInput += in->mouseMotion() * MouseLookSensMult * settings.mouseLook;
    // The stick sets a turning speed, so it turns by its real time held, whatever the frame rate.
    const float seconds = std::min(world().time().unscaledDeltaTime, world().time().maximumDeltaTime);
    const Vec2 stick =
        shapedStick({in->gamepadAxis(input::GamepadAxis::RightX), in->gamepadAxis(input::GamepadAxis::RightY)});
    // At the default speed a full push adds 8/60, about 0.133, in a 1/60 s frame. With a base
    // sensitivity of 15 and all multipliers at 1, that is 2 degrees, or 120 per second. Mouse
    // motion is already a distance, so it is not multiplied by time.
    lookInput += stick * GamepadLookSpeed * seconds * settings.gamepad;
  }
  // A paused level holds its view: the camera does not follow while the clock stands, and input gathered then
  // (a stick held on the pause panel) would turn it all at once on resume.
  if (UserInterface::pauseBool) lookInput = Vec2(0);
  // Assigned rather than added, so a frame without input writes zero and the view's target stops
  // moving.
  if (FPSmotor) FPSmotor->mouseDirection = settings.apply(lookInput, Gun::Zooming);
  Vec2 m = touchMove.OnTouchDirection(false);
  // The left stick counts only while the move pad reads exactly zero, so the two do not add up.
  if (in && m == Vec2(0)) {
    m = shapedStick({in->gamepadAxis(input::GamepadAxis::LeftX), in->gamepadAxis(input::GamepadAxis::LeftY)});
  }
  if (FPSmotor) FPSmotor->Move(Vec3(m.x, 0, m.y));
  if (in) (void)in->getButton("Jump");
  if (touchShoot.OnTouchPress() && gunHanddle) gunHanddle->Shoot();
  // Called on its own line so that finger tracking runs every frame; inside the condition below it
  // would be skipped whenever the pad reports no release.
  const bool slid = slideZoom(in);
  if (touchZoom.OnTouchRelease() && !slid) {
    playZoomSound();
    if (gunHanddle) gunHanddle->Zoom();
  }
}

bool FPSInputController::slideZoom(Input* in) {
  if (!in) return false;
  bool liftedAfterASlide = false;
  for (const Touch& t : in->touches()) {
    if (t.phase == TouchPhase::Began && touchZoom.inside(t.position)) {
      zoomFinger_ = t.fingerId;
      zoomSlideFrom_ = t.position.y;
      zoomSlid_ = false;
    }
    if (t.fingerId != zoomFinger_) continue;
    // Up steps in (the screen's y grows upwards), down steps out; only while the scope is up.
    if (Gun::Zooming && gunHanddle) {
      // The loop lets one fast move take several steps, and the remainder carries over. A finger
      // landing at 100 and moving to 190 steps at 140 and 180; it must then drop to 140 to step
      // back out.
      while (t.position.y - zoomSlideFrom_ >= kZoomSlideStep) {
        gunHanddle->ZoomAdjust(1);
        zoomSlideFrom_ += kZoomSlideStep;
        zoomSlid_ = true;
      }
      while (zoomSlideFrom_ - t.position.y >= kZoomSlideStep) {
        gunHanddle->ZoomAdjust(-1);
        zoomSlideFrom_ -= kZoomSlideStep;
        zoomSlid_ = true;
      }
    }
    // A cancelled touch ends tracking too. This comes after the stepping, so a step made in the
    // lifting frame still counts as a slide.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      liftedAfterASlide = zoomSlid_;
      zoomFinger_ = -1;
    }
  }
  return liftedAfterASlide;
}

void FPSInputController::onGUI() {
  fitPads();
  touchMove.Draw();
  touchAim.Draw();
  touchShoot.Draw();
  touchZoom.Draw();
}

void FPSInputController::paintPads() const {
  touchMove.paint();
  touchAim.paint();
  touchShoot.paint();
  touchZoom.paint();
}

// Works on the stick's length, so its direction is kept: (0.575, 0) is halfway past the dead zone
// and becomes (0.25, 0). The early return also avoids dividing by zero, and the cap holds a corner
// such as (1, 1) to length 1.
Vec2 FPSInputController::shapedStick(Vec2 raw) {
  const float len = glm::length(raw);
  if (len <= kStickDeadZone) return Vec2(0);
  const float t = std::min((len - kStickDeadZone) / (1 - kStickDeadZone), 1.0f);
  return raw / len * (t * t);
}

void FPSInputController::ShootbtnClick() {
  if (gunHanddle) gunHanddle->Shoot();
}

void FPSInputController::ZoombtnClick() {
  playZoomSound();
  if (gunHanddle) gunHanddle->Zoom();
}

void FPSInputController::GunSwitchbtnClick() {
  if (gunHanddle) gunHanddle->SwitchGun();
}

// Changes only the current mode and leaves the player's default alone. Gun reads the preference in
// every update, so the switch needs no further call.
void FPSInputController::Auto_fire() {
  KeyValueStore& prefs = world().prefs();
  if (prefs.getInt(saved::kAutoFire) != saved::kAutoFireMode) {
    prefs.setInt(saved::kAutoFire, saved::kAutoFireMode);
    world().log("setvalue" + std::to_string(prefs.getInt(saved::kAutoFire)));
    showFace(1);
  } else {
    prefs.setInt(saved::kAutoFire, saved::kManualFireMode);
    world().log("setvalue" + std::to_string(prefs.getInt(saved::kAutoFire)));
    showFace(0);
  }
}

void FPSInputController::playZoomSound() {
  if (zom && camBG)
    AudioSource::PlayClipAtPoint(world(), zom, camBG->transform().position(), saved::soundVolume(world().prefs()));
}

void FPSInputController::showFace(int shown) {
  // Tolerates a list with fewer than two faces, or with empty entries; entries past the second are
  // left as they are.
  for (size_t i = 0; i < automanual.size() && i < 2; ++i) {
    if (GameObject* face = automanual[i].get()) face->setActive(static_cast<int>(i) == shown);
  }
}

SNIPER_BIND(FPSInputController) {
  bind<FPSInputController>("FPSInputController")
      .field("touchMove", &FPSInputController::touchMove)
      .field("touchAim", &FPSInputController::touchAim)
      .field("touchShoot", &FPSInputController::touchShoot)
      .field("touchZoom", &FPSInputController::touchZoom)
      .field("TouchSensMult", &FPSInputController::TouchSensMult)
      .field("MouseLookSensMult", &FPSInputController::MouseLookSensMult)
      .field("GamepadLookSpeed", &FPSInputController::GamepadLookSpeed)
      .field("camBG", &FPSInputController::camBG)
      .field("zom", &FPSInputController::zom)
      .field("automanual", &FPSInputController::automanual)
      .op("ShootbtnClick", &FPSInputController::ShootbtnClick)
      .op("ZoombtnClick", &FPSInputController::ZoombtnClick)
      .op("GunSwitchbtnClick", &FPSInputController::GunSwitchbtnClick)
      .op("Auto_fire", &FPSInputController::Auto_fire);
}

}  // namespace sniper

// Turns the player's fingers into rifle and camera requests: four touch pads (aim by dragging, move stick, fire
// while held, zoom on lift) read every frame, the HUD buttons' handlers, and the fire-mode toggle that switches
// between auto-fire mode and manual mode. The other ways to aim join the aim pad here: the captured mouse and a
// gamepad's right stick (its left stick stands in for the move pad), all shaped by the player's look settings.
#pragma once

#include <vector>

#include "game/weapon/touch_screen_val.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class Canvas;
class FPSController;
class GunHanddle;
class Input;

class FPSInputController : public Component {
 public:
  GunHanddle* gunHanddle = nullptr;  // on the same object, found on creation
  FPSController* FPSmotor = nullptr;
  TouchScreenVal touchMove;
  TouchScreenVal touchAim;
  TouchScreenVal touchShoot;
  TouchScreenVal touchZoom;
  float TouchSensMult = 0.05f;  // aim-pad pixels to look input
  // Look input per count of a captured mouse's movement: with the aim camera's base speed of 15 a count turns the
  // view 0.06 degrees unscoped, and the rifle's scoped multiplier keeps that the same distance on screen.
  float MouseLookSensMult = 0.004f;
  float GamepadLookSpeed = 8;  // look input per second with the right stick pushed all the way
  Ref<GameObject> camBG;       // where the zoom sound plays
  ClipRef zom;                 // the zoom sound
  // The fire-mode toggle's two faces: 0 is shown in manual mode, 1 in auto-fire mode.
  std::vector<Ref<GameObject>> automanual;

  void awake() override;
  void start() override;
  void update() override;
  void onGUI() override;

  // Paints the four pads again as this pass drew them (the live rifle's scope covers the whole view and is drawn
  // after them, so it paints the pads back over it).
  void paintPads() const;

  // A stick's position with its dead zone taken out and a square response, so small pushes aim finely.
  static constexpr float kStickDeadZone = 0.15f;
  static Vec2 shapedStick(Vec2 raw);

  void ShootbtnClick();
  void ZoombtnClick();
  void GunSwitchbtnClick();
  void Auto_fire();

 private:
  // While the scope is up, a finger slid up or down the zoom pad steps the zoom in or out, a step every
  // kZoomSlideStep pixels of travel. True in the frame a finger that stepped the zoom lifts: that lift does not
  // also lower the scope, as a plain tap on the pad does.
  bool slideZoom(Input* in);
  void playZoomSound();
  void showFace(int shown);
  // Scales the pads with the rig's HUD canvas (the fire button and the zoom icon sit on them).
  void fitPads();

  Ref<Canvas> hud_;
  static constexpr float kZoomSlideStep = 40;  // pixels
  int zoomFinger_ = -1;                        // the finger that landed on the zoom pad, or -1
  float zoomSlideFrom_ = 0;                    // its height when the zoom last stepped (or when it landed)
  bool zoomSlid_ = false;                      // it has stepped the zoom since it landed
};

}  // namespace sniper

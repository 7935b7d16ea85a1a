// The bullet-time camera on the scene object "AS_ActionCamera". Every new bullet asks it for one of its presets,
// and the preset turns the bullet's flight into camera work through the operations below: where the camera goes,
// what it follows and looks at, a takeover of the view from every other camera, and slow motion.
//
// Two mechanisms live here:
//   - the rig: a takeover saves the enabled state of every camera and its audio listener, switches them off and the
//     own camera on; every physics step the camera eases towards its wanted position behind what it follows, looks
//     at the look-at point, and steps in front of any wall between the two (the body it shows is no wall). Once
//     a watched object is gone, as a bullet is at its hit, it looks at what it follows, the body that was hit. The
//     takeover ends when its timer runs out (or ClearTarget is called), and the saved states come back if the number
//     of cameras is unchanged.
//   - the time-scale controller: from a takeover or a slow motion until time is back at 1, and while the game is not
//     paused, it owns the global time scale, pulling it halfway to its target every frame (the target is 1 once the
//     slow motion has run out) and scaling the physics step with it. Between shots it leaves the time scale to other
//     code, such as the level's slowed briefing.
// Takeover and slow-motion durations are seconds of REAL time, so they do not stretch in slow motion.
//
// While the scripted bullet camera rides a bullet (an object tagged "myActionCam" exists) this camera stands aside:
// it hands out no presets and leaves the time scale and the physics step to the script; the script's camera is none
// of the cameras it saves or switches. The player's bullet-camera setting (bullet_cam_setting.hpp) shortens the
// takeovers and slow motion or turns them off.
#pragma once

#include <vector>

#include "platform/core/engine.hpp"

namespace sniper {

class AS_ActionPreset;
class Camera;
class Light;

class AS_ActionCamera : public Component {
 public:
  std::vector<Ref<AS_ActionPreset>> ActionPresets;  // the presets a bullet may get
  Ref<GameObject> ObjectLookAt;     // looked at; its position is copied into lookAtPosition every physics step
  Ref<GameObject> ObjectFollowing;  // the camera is placed behind it
  float TimeDuration = 2;           // real seconds the current takeover lasts
  float SlowTimeDuration = 2;       // real seconds the current slow motion lasts
  int PresetIndex = 0;              // preset to hand out; -1: a random one each shot
  bool InAction = false;            // the camera has taken over the view
  bool HitTarget = false;           // the current bullet has hit a target with a hit receiver
  bool cameraTemp = false;          // the other cameras' states are saved and they are switched off
  bool Follow = false;              // follow whatever is looked at
  float Length = 0.9f;              // metres from the followed object
  float LengthOffset = 0;           // extra metres (cleared when a takeover ends)
  float Damping = 10;               // fraction of the way to the wanted position per physics step, limited to 0..1
  int IgnoreCameraLayer = 11;       // a collision layer that does not block the view
  Ref<Light> SpotLight;             // on exactly while MainCamera is enabled
  Ref<Camera> MainCamera;           // the camera's own camera
  std::vector<Ref<Camera>> cams;    // the cameras found when the view was taken over
  Vec3 CameraOffset{0, 0, -1};      // direction of the camera from the followed object (normalised when used)
  Vec3 cameraPosition{0};           // the wanted camera position
  Vec3 LookAtOffset{0};             // added to the look-at point
  Vec3 lookAtPosition{0};           // the look-at point

  // The physics step length in force when the camera started; the slowed step is derived from it.
  static float initialFixedTimeStep;

  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onDestroy() override;

  // The preset for a new bullet, or null when there is none to give.
  AS_ActionPreset* GetPresets();
  // Initialises every preset and takes the camera on this object as MainCamera.
  void ac();
  // Starts (or restarts) a takeover of `actionduration` real seconds.
  void ActionBullet(float actionduration);
  // Eases the time scale towards `timescale` for `slowduration` real seconds...
  void Slowmotion(float timescale, float slowduration);
  // ...or sets it there at once.
  void SlowmotionNow(float timescale, float slowduration);
  // Sets the time scale the controller eases towards; TimeSetNow also sets the time scale itself.
  void TimeSet(float scale);
  void TimeSetNow(float scale);
  // Looks at a fixed point instead of an object.
  void SetLookAtPosition(Vec3 pos);
  // Sets the wanted camera position; without `blend` the camera jumps there.
  void SetPosition(Vec3 position, bool blend);
  // Saves and switches off every camera and its listener / gives them back.
  void CameraActive();
  void CameraRestore();
  // Ends the takeover: nothing watched or followed, no target hit, the cameras given back. The time-scale target is
  // left alone.
  void ClearTarget();

  float timeScaleTarget() const { return timeScaleTarget_; }
  // The camera's bullet time (a takeover, a slow motion or the easing back from it) runs and holds the time scale.
  bool drivesTime() const { return drivesTime_; }

 private:
  void setTarget();
  void cameraCollision();
  static Vec3 Direction(Vec3 point1, Vec3 point2);
  static bool partOfShownBody(const GameObject& struck, const GameObject* shown);
  Camera* ownCamera() const;
  // The cameras a takeover saves and switches: those of active objects, but never the scripted bullet camera's.
  std::vector<Camera*> sceneCameras() const;
  bool scriptedCameraRiding() const;

  double timeTemp_ = 0;      // real time the current takeover started
  double slowtimeTemp_ = 0;  // real time the current slow motion started
  std::vector<bool> cameraEnabledTemp_;
  std::vector<bool> audiolistenerEnabledTemp_;
  float timeScaleTarget_ = 1;
  bool drivesTime_ = false;
};

}  // namespace sniper

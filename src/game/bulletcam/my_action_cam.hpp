// The scripted bullet camera that rides the decisive bullet. It sits on the camera object (tagged "myActionCam")
// under the cinematic bullet template, whose AS_Bullet stays off until this script releases it. From the moment the
// bullet exists the camera takes the view and the game drops into deep slow motion; the bullet is released, the
// camera circles it (its animation "Bullet More Improve 1" runs faster as the target comes closer), stops in the air
// 6 m before the target, watches the impact while time speeds up, and finally gives the view back and goes:
//
//   start            time scale 0.01, physics step 0.001 s, maximum frame step 0.33333 s, cameras and listeners off
//   +0.0003 s        bullet released, 0.02          then +0.07 s: 0.03 (whatever was set meanwhile)
//   within 6 m       camera detached, 0.02          then +0.02 s: 0.5, and 2 s later the end:
//   end              cameras back, camera object gone, time scale 1, physics step 0.03 s, maximum frame step 0.44444 s
//
// Every wait is GAME time, so each step lasts far longer in real time (0.07 s at 0.02 is 3.5 s). If the bullet goes
// while the camera still rides it (it struck something sooner, or ran out of lifetime), the end runs at once. The
// player's bullet-camera setting (bullet_cam_setting.hpp) can make the ride shorter, or skip it: the bullet is then
// released at once and the camera object goes without touching the view or the time.
#pragma once

#include <vector>

#include "game/bulletcam/bullet_cam_setting.hpp"
#include "platform/core/engine.hpp"

namespace sniper {

class AS_Bullet;
class Camera;

class myActionCam : public Component {
 public:
  Ref<GameObject> enemy;          // the target; the rifle sets it to what its aim ray struck
  float distance = 50;            // metres from the camera object to `enemy`; 50 until first measured
  std::vector<Ref<Camera>> cams;  // the cameras found at the last enumeration

  static Ref<myActionCam> Instance;  // the most recently started ride

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // Saves every camera's and its listener's enabled state, then switches off every other camera and every
  // listener.
  void CameraActive();
  // Gives them back (when the number of cameras is unchanged), removes the camera object and returns to normal time.
  void CameraRestore();

  // Steps of the ride (public so that delayed calls reach them by name).
  void timescaleFunc1();
  void setTimeBack();
  void normalGamePlay();

 private:
  Sequence timescaleFunc();
  Sequence bulletShow();
  Sequence timescaleFunc2();
  AS_Bullet* bullet() const;
  void setTimeScale(float scale);

  bool once_ = false;            // the close-range step has run
  bool ended_ = false;           // the view and the time are back (or were never taken)
  bool releasePending_ = false;  // the release wait starts with the first frame
  BulletCamMode mode_ = BulletCamMode::Full;
  std::vector<bool> cameraEnabledTemp_;
  std::vector<bool> audiolistenerEnabledTemp_;
};

}  // namespace sniper

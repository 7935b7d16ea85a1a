#include "game/bulletcam/my_action_cam.hpp"

#include "game/ballistics/as_bullet.hpp"
#include "game/bulletcam/as_action_camera.hpp"
#include "game/state/tags.hpp"
#include "game/weapon/gun.hpp"
#include "platform/anim/animation.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/render/scene/camera.hpp"

namespace sniper {

Ref<myActionCam> myActionCam::Instance;

namespace {

constexpr const char* kRideClip = "Bullet More Improve 1";
constexpr float kRideStartScale = 0.01f;
constexpr float kReleasedScale = 0.02f;
constexpr float kShowScale = 0.03f;
constexpr float kCloseScale = 0.02f;
constexpr float kImpactScale = 0.5f;
constexpr float kFineStep = 0.001f;   // physics step while the bullet is watched, game seconds
constexpr float kNormalStep = 0.03f;  // physics step after the ride
constexpr float kRideFrameStep = 0.33333f;
constexpr float kNormalFrameStep = 0.44444f;
constexpr float kReleaseWait = 0.0003f;  // game seconds from creation to release
constexpr float kShowWait = 0.07f;       // game seconds from release to 0.03
constexpr float kCloseWait = 0.02f;      // game seconds from the close-range step to 0.5
constexpr float kImpactWait = 2;         // game seconds from 0.5 to the end
constexpr float kCloseRange = 6;         // metres from the target at which the camera stops
constexpr float kAnimationPace = 100;    // the ride clip plays at this / distance

}  // namespace

// Engine callbacks ------------------------------------------------------------------------------------------------

void myActionCam::awake() {
  mode_ = bulletCamMode(world());
  if (mode_ != BulletCamMode::Off) return;
  // No ride: the bullet flies at once and the view never changes, not even for the frame before the first start.
  ended_ = true;
  if (auto* camera = getComponent<Camera>()) camera->setEnabled(false);
  if (AS_Bullet* b = bullet()) b->setEnabled(true);
  world().destroy(&gameObject());
}

void myActionCam::start() {
  Instance = this;
  if (ended_) return;
  // An action-camera takeover still running from an earlier bullet gives the view back first, so that what is saved
  // here, and given back at the end, is the player's own view.
  if (AS_ActionCamera* action = world().findObjectOfType<AS_ActionCamera>(); action && action->cameraTemp) {
    action->ClearTarget();
    action->TimeSet(1);
  }
  world().setMaximumDeltaTime(kRideFrameStep);
  once_ = false;
  CameraActive();
  distance = 50;
  setTimeScale(kRideStartScale);
  world().setFixedDeltaTime(kFineStep);
  // The ride's waits count from its first frame. Starts run before the frame's game time moves on, and that frame
  // still passes at the time scale it began with: a wait begun here would be over within this very frame.
  releasePending_ = true;
}

void myActionCam::update() {
  if (ended_) return;
  if (releasePending_) {
    releasePending_ = false;
    startSequence(timescaleFunc());
  }
  if (GameObject* target = enemy.get()) {
    distance = glm::distance(transform().position(), target->transform().position());
  }
  auto* animation = getComponent<Animation>();
  if (Gun::isBullet1 && animation && distance > 0) {
    if (AnimationState* ride = animation->state(kRideClip)) ride->speed = kAnimationPace / distance;
  }
  if (distance <= kCloseRange && !once_) {
    if (animation) animation->setEnabled(false);
    // The camera stays where it is and watches the bullet fly on into the target.
    transform().setParent(nullptr, true);
    timescaleFunc1();
    once_ = true;
  }
}

// The bullet went while the camera still rode it (it struck something sooner, or ran out of lifetime): the rest of
// the ride will never come, so it ends here rather than leaving the game in slow motion without a camera.
void myActionCam::onDestroy() {
  if (ended_) return;
  ended_ = true;
  cancelInvoke();
  CameraRestore();
}

// Operations ------------------------------------------------------------------------------------------------------

void myActionCam::CameraActive() {
  cams.clear();
  cameraEnabledTemp_.clear();
  audiolistenerEnabledTemp_.clear();
  for (Camera* c : world().findObjectsOfType<Camera>()) {
    cams.emplace_back(c);
    cameraEnabledTemp_.push_back(c->enabled());
    AudioListener* listener = c->gameObject().getComponent<AudioListener>();
    audiolistenerEnabledTemp_.push_back(listener && listener->enabled());
    if (!c->gameObject().compareTag(tags::kMyActionCam)) c->setEnabled(false);
    if (listener) listener->setEnabled(false);
  }
}

void myActionCam::CameraRestore() {
  ended_ = true;
  const std::vector<Camera*> now = world().findObjectsOfType<Camera>();
  cams.assign(now.begin(), now.end());
  // By position in the list: a camera made or removed meanwhile leaves every camera as it is.
  if (!now.empty() && now.size() == cameraEnabledTemp_.size()) {
    for (size_t i = 0; i < now.size(); ++i) {
      now[i]->setEnabled(cameraEnabledTemp_[i]);
      if (auto* listener = now[i]->gameObject().getComponent<AudioListener>()) {
        listener->setEnabled(audiolistenerEnabledTemp_[i]);
      }
    }
  }
  world().destroy(&gameObject());
  world().setTimeScale(1);
  world().setFixedDeltaTime(kNormalStep);
  world().setMaximumDeltaTime(kNormalFrameStep);
}

void myActionCam::timescaleFunc1() {
  setTimeScale(kCloseScale);
  world().setFixedDeltaTime(kFineStep);
  startSequence(timescaleFunc2());
}

void myActionCam::setTimeBack() {
  world().setFixedDeltaTime(kNormalStep);
  invoke("normalGamePlay", bulletGameSeconds(mode_, kImpactWait, kImpactScale));
}

void myActionCam::normalGamePlay() { CameraRestore(); }

// Steps -----------------------------------------------------------------------------------------------------------

Sequence myActionCam::timescaleFunc() {
  co_await waitSeconds(bulletGameSeconds(mode_, kReleaseWait, kRideStartScale));
  if (AS_Bullet* b = bullet()) b->setEnabled(true);
  world().setFixedDeltaTime(kFineStep);
  setTimeScale(kReleasedScale);
  startSequence(bulletShow());
}

// Runs on its own, but only while the camera still rides: once the close-range step has run (a target nearer than
// the ride covers in this wait), lowering the scale to 0.03 would stretch the 2 s that end the sequence into about a
// minute of real time after the hit, with nothing left to watch.
Sequence myActionCam::bulletShow() {
  co_await waitSeconds(bulletGameSeconds(mode_, kShowWait, kReleasedScale));
  if (!once_) setTimeScale(kShowScale);
}

Sequence myActionCam::timescaleFunc2() {
  co_await waitSeconds(bulletGameSeconds(mode_, kCloseWait, kCloseScale));
  setTimeScale(kImpactScale);
  world().setFixedDeltaTime(kFineStep);
  setTimeBack();
}

// Details ---------------------------------------------------------------------------------------------------------

AS_Bullet* myActionCam::bullet() const { return transform().root().gameObject().getComponent<AS_Bullet>(); }

void myActionCam::setTimeScale(float scale) { world().setTimeScale(bulletTimeScale(mode_, scale)); }

// Binding ---------------------------------------------------------------------------------------------------------

SNIPER_BIND(myActionCam) {
  bind<myActionCam>("myActionCam")
      .field("enemy", &myActionCam::enemy)
      .field("distance", &myActionCam::distance)
      .op("CameraActive", &myActionCam::CameraActive)
      .op("CameraRestore", &myActionCam::CameraRestore)
      .op("timescaleFunc1", &myActionCam::timescaleFunc1)
      .op("setTimeBack", &myActionCam::setTimeBack)
      .op("normalGamePlay", &myActionCam::normalGamePlay)
      .staticField("Instance", &myActionCam::Instance);
}

}  // namespace sniper

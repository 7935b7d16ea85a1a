#include "game/bulletcam/as_action_camera.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/ballistics/as_bullet_hiter.hpp"
#include "game/bulletcam/as_action_preset.hpp"
#include "game/bulletcam/bullet_cam_setting.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/scene_rules.hpp"
#include "game/state/tags.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/render/scene/camera.hpp"
#include "platform/render/scene/light.hpp"

namespace sniper {

float AS_ActionCamera::initialFixedTimeStep = 0.02f;

namespace {

constexpr float kSetUpDelay = 0.1f;      // seconds before `ac` runs in the scenes that call it
constexpr float kEaseFraction = 0.5f;    // of the way to the target time scale, per frame
constexpr float kShortestViewRay = 2;    // a wall test shorter than this...
constexpr float kViewRayFallback = 3;    // ...reaches this far instead
constexpr float kOffsetZBehind = 0.05f;  // SetPosition puts CameraOffset.z this far behind the watched object

}  // namespace

// Engine callbacks ------------------------------------------------------------------------------------------------

void AS_ActionCamera::start() {
  initialFixedTimeStep = world().time().fixedDeltaTime;
  // Some scenes let the action camera take its own camera and set up its presets shortly after it starts, instead of
  // keeping the camera set in the scene.
  if (sceneRules::actionCameraSetsUpPresets(world().activeSceneName())) invoke("ac", kSetUpDelay);
}

void AS_ActionCamera::fixedUpdate() {
  if (UserInterface::pauseBool) return;
  Camera* own = ownCamera();
  if (!own || !own->enabled()) return;
  Transform& t = transform();
  t.setPosition(lerp(t.position(), cameraPosition, Damping));
  t.lookAt(lookAtPosition + LookAtOffset);
  cameraCollision();
}

void AS_ActionCamera::update() {
  if (UserInterface::pauseBool) return;
  World& w = world();
  // The time scale is the camera's only while its own bullet time runs, or eases back from it: between shots other
  // code (the level's slowed briefing) sets it, and the camera leaves that alone. The scripted bullet camera sets its
  // own time scale and physics step for as long as it rides.
  if (drivesTime_ && !scriptedCameraRiding()) {
    const float scale = w.time().timeScale;
    w.setTimeScale(scale + (timeScaleTarget_ - scale) * kEaseFraction);
    w.setFixedDeltaTime(initialFixedTimeStep * w.time().timeScale);
  }
  const double now = w.time().realtimeSinceStartup;
  // Once a takeover has run out this runs every frame until the next one starts; with nothing saved it is harmless.
  const bool takeoverOver = now >= timeTemp_ + TimeDuration;
  if (takeoverOver) ClearTarget();
  if (now >= slowtimeTemp_ + SlowTimeDuration) timeScaleTarget_ = 1;
  // Halving the distance to 1 lands on 1 exactly within a few dozen frames; from then on time is no longer ours.
  if (drivesTime_ && takeoverOver && timeScaleTarget_ == 1 && w.time().timeScale == 1) drivesTime_ = false;
  // Cameras that game code switched on during a takeover do not get the view back.
  if (cameraTemp) {
    Camera* own = ownCamera();
    for (const Ref<Camera>& c : cams) {
      if (Camera* camera = c.get(); camera && camera != own) camera->setEnabled(false);
    }
  }
  if (Camera* main = MainCamera.get()) {
    if (Light* light = SpotLight.get()) light->setEnabled(main->enabled());
  }
}

// A scene change in slow motion must not hand the slowed physics step on to the next scene, whose action camera
// would take it for the normal one.
void AS_ActionCamera::onDestroy() {
  if (initialFixedTimeStep > 0) world().setFixedDeltaTime(initialFixedTimeStep);
}

// Operations ------------------------------------------------------------------------------------------------------

AS_ActionPreset* AS_ActionCamera::GetPresets() {
  if (ActionPresets.empty() || bulletCamMode(world()) == BulletCamMode::Off) return nullptr;
  const int count = static_cast<int>(ActionPresets.size());
  int index = world().random().range(0, count);
  if (PresetIndex != -1 && PresetIndex >= 0 && PresetIndex < count) index = PresetIndex;
  return ActionPresets[static_cast<size_t>(index)].get();
}

void AS_ActionCamera::ac() {
  for (const Ref<AS_ActionPreset>& p : ActionPresets) {
    if (AS_ActionPreset* preset = p.get()) preset->Initialize();
  }
  MainCamera = getComponent<Camera>();
}

void AS_ActionCamera::ActionBullet(float actionduration) {
  const BulletCamMode mode = bulletCamMode(world());
  if (mode == BulletCamMode::Off || scriptedCameraRiding()) return;
  TimeDuration = bulletRealSeconds(mode, actionduration);
  timeTemp_ = world().time().realtimeSinceStartup;
  drivesTime_ = true;
  setTarget();
}

void AS_ActionCamera::Slowmotion(float timescale, float slowduration) {
  const BulletCamMode mode = bulletCamMode(world());
  if (mode == BulletCamMode::Off || scriptedCameraRiding()) return;
  timeScaleTarget_ = bulletTimeScale(mode, timescale);
  SlowTimeDuration = bulletRealSeconds(mode, slowduration);
  slowtimeTemp_ = world().time().realtimeSinceStartup;
  drivesTime_ = true;
}

void AS_ActionCamera::SlowmotionNow(float timescale, float slowduration) {
  const BulletCamMode mode = bulletCamMode(world());
  if (mode == BulletCamMode::Off || scriptedCameraRiding()) return;
  Slowmotion(timescale, slowduration);
  world().setTimeScale(timeScaleTarget_);
}

void AS_ActionCamera::TimeSet(float scale) {
  timeScaleTarget_ = scale;
  drivesTime_ = true;
}

void AS_ActionCamera::TimeSetNow(float scale) {
  timeScaleTarget_ = scale;
  drivesTime_ = true;
  world().setTimeScale(scale);
}

void AS_ActionCamera::SetLookAtPosition(Vec3 pos) {
  lookAtPosition = pos;
  ObjectLookAt = nullptr;
}

void AS_ActionCamera::SetPosition(Vec3 position, bool blend) {
  cameraPosition = position;
  if (!blend) transform().setPosition(position);
  if (GameObject* look = ObjectLookAt.get()) CameraOffset.z = look->transform().position().z - kOffsetZBehind;
  cameraCollision();
}

void AS_ActionCamera::CameraActive() {
  if (cameraTemp) return;
  cams.clear();
  cameraEnabledTemp_.clear();
  audiolistenerEnabledTemp_.clear();
  for (Camera* c : sceneCameras()) {
    cams.emplace_back(c);
    cameraEnabledTemp_.push_back(c->enabled());
    AudioListener* listener = c->gameObject().getComponent<AudioListener>();
    audiolistenerEnabledTemp_.push_back(listener && listener->enabled());
    c->setEnabled(false);
    if (listener) listener->setEnabled(false);
  }
  cameraTemp = true;
}

void AS_ActionCamera::CameraRestore() {
  if (!cameraTemp) return;
  cameraTemp = false;
  // Saved states go back by position in the list, so a camera made or removed meanwhile leaves everything as it is.
  const std::vector<Camera*> now = sceneCameras();
  if (now.empty() || now.size() != cameraEnabledTemp_.size()) return;
  for (size_t i = 0; i < now.size(); ++i) {
    now[i]->setEnabled(cameraEnabledTemp_[i]);
    if (auto* listener = now[i]->gameObject().getComponent<AudioListener>()) {
      listener->setEnabled(audiolistenerEnabledTemp_[i]);
    }
  }
}

void AS_ActionCamera::ClearTarget() {
  Follow = false;
  InAction = false;
  HitTarget = false;
  LengthOffset = 0;
  ObjectFollowing = nullptr;
  ObjectLookAt = nullptr;
  LookAtOffset = Vec3(0);
  CameraRestore();
}

// Details ---------------------------------------------------------------------------------------------------------

void AS_ActionCamera::setTarget() {
  InAction = true;
  CameraActive();
  if (Camera* own = ownCamera()) {
    own->setEnabled(true);
    if (auto* listener = own->gameObject().getComponent<AudioListener>()) listener->setEnabled(true);
  }
}

// Places the wanted position behind what is followed, then pulls it in front of the first wall between it and the
// look-at point, so the camera never looks at the back of a wall.
void AS_ActionCamera::cameraCollision() {
  GameObject* followed = ObjectFollowing.get();
  if (GameObject* look = ObjectLookAt.get()) {
    lookAtPosition = look->transform().position();
    if (Follow) ObjectFollowing = followed = look;
  } else if (ObjectLookAt.identity() && followed) {
    // What was watched is gone, as a bullet is at its hit: the camera turns to what it follows, the body that was
    // hit, instead of staring at the point in the air where the bullet last was while that body falls away.
    lookAtPosition = followed->transform().position();
  }
  if (followed) {
    cameraPosition = followed->transform().position() + normalizedOrZero(CameraOffset) * (Length + LengthOffset);
  }
  const Vec3 from = lookAtPosition + LookAtOffset;
  float reach = glm::distance(from, cameraPosition);
  if (reach <= kShortestViewRay) reach = kViewRayFallback;
  // Only a wall between the two counts: not the camera itself, not the ignored layer, no trigger volume, and not the
  // body the camera is there to show. The look-at point of a hit sits inside that body (a part's origin, or the
  // bullet's last place in the wound), and its own limbs would otherwise pull the camera into the wound.
  std::vector<RaycastHit> hits =
      Physics::raycastAll(world(), from, -transform().forward(), reach, kDefaultRaycastLayers, TriggerQuery::Ignore);
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  for (const RaycastHit& hit : hits) {
    if (!hit.collider || hit.collider->isTrigger) continue;
    const GameObject& struck = hit.collider->gameObject();
    if (&struck == &gameObject() || struck.layer() == IgnoreCameraLayer) continue;
    if (partOfShownBody(struck, followed) || partOfShownBody(struck, ObjectLookAt.get())) continue;
    cameraPosition = hit.point;
    return;
  }
}

// `struck` is `shown` or hangs under it, or it is another hit receiver of the same character (a limb of the body
// whose head is followed).
bool AS_ActionCamera::partOfShownBody(const GameObject& struck, const GameObject* shown) {
  if (!shown) return false;
  const Transform& t = struck.transform();
  if (&t == &shown->transform() || t.isChildOf(shown->transform())) return true;
  return struck.getComponent<AS_BulletHiter>() && &t.root() == &shown->transform().root();
}

Vec3 AS_ActionCamera::Direction(Vec3 point1, Vec3 point2) { return normalizedOrZero(point1 - point2); }

Camera* AS_ActionCamera::ownCamera() const {
  if (Camera* main = MainCamera.get()) return main;
  return getComponent<Camera>();
}

std::vector<Camera*> AS_ActionCamera::sceneCameras() const {
  std::vector<Camera*> out = world().findObjectsOfType<Camera>();
  std::erase_if(out, [](const Camera* c) { return c->gameObject().compareTag(tags::kMyActionCam); });
  return out;
}

bool AS_ActionCamera::scriptedCameraRiding() const { return world().findWithTag(tags::kMyActionCam) != nullptr; }

// Binding ---------------------------------------------------------------------------------------------------------

SNIPER_BIND(AS_ActionCamera) {
  bind<AS_ActionCamera>("AS_ActionCamera")
      .field("ActionPresets", &AS_ActionCamera::ActionPresets)
      .field("ObjectLookAt", &AS_ActionCamera::ObjectLookAt)
      .field("ObjectFollowing", &AS_ActionCamera::ObjectFollowing)
      .field("TimeDuration", &AS_ActionCamera::TimeDuration)
      .field("SlowTimeDuration", &AS_ActionCamera::SlowTimeDuration)
      .field("PresetIndex", &AS_ActionCamera::PresetIndex)
      .field("InAction", &AS_ActionCamera::InAction)
      .field("HitTarget", &AS_ActionCamera::HitTarget)
      .field("cameraTemp", &AS_ActionCamera::cameraTemp)
      .field("Follow", &AS_ActionCamera::Follow)
      .field("Length", &AS_ActionCamera::Length)
      .field("LengthOffset", &AS_ActionCamera::LengthOffset)
      .field("Damping", &AS_ActionCamera::Damping)
      .field("IgnoreCameraLayer", &AS_ActionCamera::IgnoreCameraLayer)
      .field("SpotLight", &AS_ActionCamera::SpotLight)
      .field("MainCamera", &AS_ActionCamera::MainCamera)
      .field("CameraOffset", &AS_ActionCamera::CameraOffset)
      .field("cameraPosition", &AS_ActionCamera::cameraPosition)
      .field("LookAtOffset", &AS_ActionCamera::LookAtOffset)
      .field("lookAtPosition", &AS_ActionCamera::lookAtPosition)
      .op("ac", &AS_ActionCamera::ac)
      .op("ActionBullet", &AS_ActionCamera::ActionBullet)
      .op("TimeSet", &AS_ActionCamera::TimeSet)
      .op("TimeSetNow", &AS_ActionCamera::TimeSetNow)
      .op("CameraActive", &AS_ActionCamera::CameraActive)
      .op("CameraRestore", &AS_ActionCamera::CameraRestore)
      .op("ClearTarget", &AS_ActionCamera::ClearTarget)
      .staticField("initialFixedTimeStep", &AS_ActionCamera::initialFixedTimeStep);
}

}  // namespace sniper

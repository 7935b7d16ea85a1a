#include "game/ballistics/as_bullet.hpp"

#include <algorithm>
#include <cstdio>

#include "game/ballistics/as_bullet_hiter.hpp"
#include "game/bulletcam/as_action_camera.hpp"
#include "game/bulletcam/as_action_preset.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/scene_rules.hpp"
#include "game/state/tags.hpp"
#include "game/weapon/gun.hpp"
#include "platform/motion/path_mover.hpp"
#include "platform/render/scene/camera.hpp"
#include "platform/render/scene/line_renderer.hpp"
#include "platform/render/scene/renderer_component.hpp"

namespace sniper {

namespace {

constexpr float kMinSweep = 2;            // metres: even a bullet at rest sweeps this far behind itself
constexpr float kRestingStep = 0.2f;      // what a frame without movement counts as
constexpr float kAheadOfMuzzle = 0.5f;    // cosine of 60 degrees
constexpr float kEffectLifetime = 7;      // seconds
constexpr float kDebugLineLifetime = 10;  // seconds
constexpr float kLaunchDelay = 0.00002f;  // seconds: the launch waits for the next frame
constexpr float kSoundDelay = 0.03f;      // seconds
// How far past its centre a continuous-collision bullet may have stopped against a surface, beyond its own size.
constexpr float kContactSlack = 0.1f;
// How far, in metres, a frame's movement may stray from the straight line the bullet was on before a contact is
// suspected.
constexpr float kPathTolerance = 0.01f;

std::string numberText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

std::string vectorText(Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return buf;
}

}  // namespace

// Engine callbacks ------------------------------------------------------------------------------------------------

void AS_Bullet::awake() {
  initialPosition = transform().position();
  if (AS_ActionCamera* cam = world().findObjectOfType<AS_ActionCamera>()) {
    actionPreset = cam->GetPresets();
    if (AS_ActionPreset* preset = actionPreset.get()) preset->Shoot(gameObject());
  }
  if (auto* renderer = gameObject().getComponentInChildren<RendererComponent>(true)) renderer->setEnabled(true);
}

void AS_Bullet::start() {
  started_ = true;
  // The bullet heads for what the rifle's aim ray struck. A shot into the open sky struck nothing: the bullet then
  // keeps the heading the rifle gave it.
  hitPosition = transform().position() + transform().forward();
  if (GameObject* gunObject = world().findWithTag(tags::kGun)) {
    if (Gun* gun = gunObject->getComponent<Gun>(); gun && gun->hit1.valid) hitPosition = gun->hit1.point;
  }
  action = world().find("AS_ActionCamera");
  transform().lookAt(hitPosition);
  initialVelocity = transform().forward() * ForceShoot;
  initialDirection = transform().forward();
  flightDir_ = initialDirection;
  flightSpeed_ = 0;
  sweptAt_ = world().time().fixedTime;
  latestPosition = transform().position();
  if (Rigidbody* rb = body()) {
    rb->mass = 1;
    rb->drag = 0;
    rb->angularDrag = 0;
  }
  audiosource = getComponent<AudioSource>();
  invoke("BulletSound", kSoundDelay);
  hited = false;
  firsthited = false;
  destroyed = false;
  world().destroy(&gameObject(), static_cast<float>(LifeTime));
  invoke("qwer", kLaunchDelay);
}

void AS_Bullet::update() {
  if (!started_ || UserInterface::pauseBool) return;
  runningmMagnitude = glm::distance(transform().position(), latestPosition);
  if (!(runningmMagnitude > 0)) runningmMagnitude = kRestingStep;
}

void AS_Bullet::lateUpdate() {
  // The engine runs after-update callbacks of a copy made during this frame's updates before its start.
  if (!started_ || UserInterface::pauseBool) return;
  if (Rigidbody* rb = body()) {
    const Vec3 v = rb->velocity();
    if (glm::length(v) > 1e-4f) transform().setForward(glm::normalize(v));
  }
  if (!destroyed) {
    RayShoot(false);
    if (!hited) RunningDetectTarget();
  }
  latestPosition = transform().position();
  if (Rigidbody* rb = body()) {
    const Vec3 v = rb->velocity();
    flightSpeed_ = glm::length(v);
    if (flightSpeed_ > 1e-3f) flightDir_ = v / flightSpeed_;
  }
  sweptAt_ = world().time().fixedTime;
}

// Operations ------------------------------------------------------------------------------------------------------

bool AS_Bullet::RayShoot(bool first) {
  const Vec3 dir = sweepDirection(first);
  const float len = std::max(first ? FirstRaylength : runningmMagnitude, kMinSweep);
  const Vec3 origin = first ? initialPosition : transform().position() - dir * len;
  leaveDebugLine(origin, dir, len);

  // A continuous-collision body stops just short of what it runs into, its centre a little before the surface:
  // the sweep reaches past the centre by the bullet's own size so that the surface it stopped at is on the ray.
  const float reach = first ? 0.0f : contactReach();
  const std::uint32_t mask = layerMaskFromInt(ignoreWalkThru);
  std::vector<RaycastHit> hits = Physics::raycastAll(world(), origin, dir, len + reach, mask);
  if (!first) {
    if (std::optional<RaycastHit> struck = contactOnTheWayIn(reach, mask)) hits.push_back(*struck);
  }

  const std::string& ownTag = gameObject().tag();
  std::vector<casthit> candidates;
  for (size_t i = 0; i < hits.size(); ++i) {
    const RaycastHit& h = hits[i];
    Collider* c = h.collider;
    if (c && glm::dot(normalizedOrZero(h.point - initialPosition), initialDirection) > kAheadOfMuzzle &&
        tagCheck(c->gameObject().tag()) && c->gameObject().tag() != ownTag && hitedCheck(*c)) {
      candidates.push_back({static_cast<int>(i), glm::distance(initialPosition, h.point), c->gameObject().name()});
    }
    // Anyone walking whose collider lies on the stretch stops, whether or not the bullet takes the hit.
    if (c) {
      if (auto* mover = c->transform().root().gameObject().getComponent<PathMover>()) mover->pause(0);
    }
  }
  std::sort(candidates.begin(), candidates.end());

  // The struck colliders, held weakly: a receiver's outcome may destroy what the later hits belong to.
  std::vector<Ref<Collider>> struck;
  for (const casthit& ch : candidates) struck.emplace_back(hits[static_cast<size_t>(ch.index)].collider);

  bool resolved = false;
  for (size_t k = 0; k < candidates.size() && hitcount < HitCountMax && !stopped_; ++k) {
    Collider* c = struck[k].get();
    if (!c) continue;
    RaycastHit h = hits[static_cast<size_t>(candidates[k].index)];
    h.rigidbody = c->attachedRigidbody();
    if (first) {
      firsthited = true;
    } else {
      hited = true;
    }
    if (h.rigidbody) h.rigidbody->addForce(dir * static_cast<float>(HitForce));

    GameObject& struckObject = h.rigidbody ? h.rigidbody->gameObject() : c->gameObject();
    const Quat struckRotation = struckObject.transform().rotation();
    const std::string tag = c->gameObject().tag();
    GameObject* effect = nullptr;
    if (AS_BulletHiter* receiver = c->gameObject().getComponent<AS_BulletHiter>()) {
      if (GameObject* own = receiver->ParticleHit.get()) {
        if (tag == tags::kEnemy && sceneRules::enemyHitShowsBulletEffect(world().activeSceneName())) {
          if (GameObject* enemyFx = ParticleHitEnemy.get()) {
            effect = world().instantiate(*enemyFx, h.point, struckRotation, &struckObject);
          }
        } else {
          effect = world().instantiate(*own, h.point, struckRotation);
        }
      }
      if (AS_ActionPreset* preset = actionPreset.get(); preset && !firsthited) {
        preset->TargetHited(*this, *receiver, h.point);
      }
      receiver->OnHit(h, *this);
    } else if (GameObject* fx = ParticleHit.get()) {
      effect = world().instantiate(*fx, h.point, struckRotation);
    }
    if (effect) {
      effect->transform().setForward(h.normal);
      world().destroy(effect, kEffectLifetime);
    }

    hitcount += 1;
    if (DestroyWhenHit || hitcount >= HitCountMax || tagDestroyerCheck(tag)) destroyed = true;
    resolved = true;
  }

  if (destroyed) {
    if (AS_ActionPreset* preset = actionPreset.get()) preset->OnBulletDestroy();
    world().destroy(&gameObject());
  }
  return resolved;
}

void AS_Bullet::stopAtHit() {
  stopped_ = true;
  destroyed = true;
}

void AS_Bullet::RunningDetectTarget() {
  if (GameObject* cam = action.get()) {
    if (auto* camera = cam->getComponent<Camera>(); camera && camera->enabled()) {
      if (AudioSource* source = audiosource.get()) source->setEnabled(true);
    }
  }
  hitcam = Physics::raycast(world(), transform().position(), transform().forward(), RunningRaylength);
  if (!hitcam || !hitcam->collider || !targetTagPasses(*hitcam->collider)) return;
  AS_BulletHiter* receiver = hitcam->collider->gameObject().getComponent<AS_BulletHiter>();
  if (!receiver) return;
  if (AS_ActionPreset* preset = actionPreset.get(); preset && !firsthited) {
    preset->TargetDetected(*this, *receiver, hitcam->point);
  }
}

void AS_Bullet::FirstDetectTarget() {
  const std::vector<RaycastHit> hits =
      Physics::raycastAll(world(), transform().position(), transform().forward(), DetectorLength);
  for (const RaycastHit& h : hits) {
    if (!h.collider || !targetTagPasses(*h.collider)) continue;
    AS_BulletHiter* receiver = h.collider->gameObject().getComponent<AS_BulletHiter>();
    if (!receiver) continue;
    if (AS_ActionPreset* preset = actionPreset.get(); preset && !firsthited) {
      preset->FirstDetected(*this, *receiver, h.point);
    }
  }
}

void AS_Bullet::qwer() {
  if (Rigidbody* rb = body()) rb->setVelocity(initialVelocity);
  transform().setForward(initialVelocity);
}

// The report rings out on a voice of its own: a bullet that strikes within a few frames would cut a sound that its
// own source played. A source set to play on enable (a flight sound) plays through the source instead.
void AS_Bullet::BulletSound() {
  AudioSource* source = audiosource.get();
  if (!source) return;
  source->setEnabled(true);
  source->volume = 1;
  if (source->playOnAwake || !source->clip || source->mute) return;
  if (AudioSystem* audio = AudioSystem::of(world())) {
    VoiceParams p;
    p.gain = source->volume;
    p.pitch = source->pitch;
    p.spatial = source->spatialBlend > 0.5f;
    p.position = transform().position();
    p.minDistance = source->minDistance;
    p.maxDistance = source->maxDistance;
    audio->device().play(source->clip, p);
  }
}

bool AS_Bullet::tagCheck(const std::string& tag) const {
  return std::find(IgnoreTag.begin(), IgnoreTag.end(), tag) == IgnoreTag.end();
}

bool AS_Bullet::tagDestroyerCheck(const std::string& tag) const {
  return std::find(DestroyerTag.begin(), DestroyerTag.end(), tag) != DestroyerTag.end();
}

bool AS_Bullet::hitedCheck(Collider& c) {
  for (const Ref<Collider>& seen : hittedList) {
    if (seen.get() == &c) return false;
  }
  hittedList.emplace_back(&c);
  return true;
}

void AS_Bullet::PredictionTrajectory() {
  const float speed = glm::length(initialVelocity);
  if (!(speed > 0)) return;
  Rigidbody* rb = body();
  const Vec3 g = rb && rb->useGravity ? Physics::gravity(world()) : Vec3(0);
  const int steps = static_cast<int>(DetectorLength);
  const float dt = 1.0f / speed;
  Vec3 p = initialPosition;
  Vec3 v = initialVelocity;
  for (int i = 1; i <= steps; ++i) {
    const Vec3 next = p + v * dt + 0.5f * g * dt * dt;
    v += g * dt;
    if (RayPrediction(p, next, initialPosition, dt)) return;
    p = next;
  }
}

bool AS_Bullet::RayPrediction(Vec3 lastpos, Vec3 currentpos, Vec3, float) {
  const Vec3 dir = normalizedOrZero(currentpos - lastpos);
  if (dir == Vec3(0)) return false;
  for (const RaycastHit& h : Physics::raycastAll(world(), lastpos, dir, 1)) {
    if (!h.collider) continue;
    AS_BulletHiter* receiver = h.collider->gameObject().getComponent<AS_BulletHiter>();
    if (!receiver) continue;
    AS_ActionPreset* preset = actionPreset.get();
    if (!preset || firsthited) return false;
    preset->FirstDetected(*this, *receiver, h.point);
    return true;
  }
  return false;
}

// Details ---------------------------------------------------------------------------------------------------------

// The direction the bullet travelled in. A continuous-collision body that ran into something has lost its speed
// by the next physics step, so the way it actually moved is preferred to its velocity when it moved at all.
Vec3 AS_Bullet::sweepDirection(bool first) const {
  if (!first) {
    const Vec3 moved = transform().position() - latestPosition;
    if (glm::length(moved) > 1e-3f) return glm::normalize(moved);
  }
  if (Rigidbody* rb = body()) {
    const Vec3 v = rb->velocity();
    if (glm::length(v) > 1e-3f) return glm::normalize(v);
  }
  return transform().forward();
}

// A continuous-collision body that touches something within a physics step does not end the step where it touched:
// the contact takes away its speed towards the surface and friction most of the rest, so it may end the step short
// of the surface or slid off beside it, and the stretch behind it then misses what it struck. When the frame's
// movement left the straight line the bullet was on, or fell short of what its speed would have carried it, the
// way it was heading is swept as well, and the first collider on it is what it ran into.
std::optional<RaycastHit> AS_Bullet::contactOnTheWayIn(float reach, std::uint32_t mask) {
  const Vec3 travel = transform().position() - latestPosition;
  const float along = glm::dot(travel, flightDir_);
  const float aside = glm::length(travel - flightDir_ * along);
  const float expected = flightSpeed_ * static_cast<float>(world().time().fixedTime - sweptAt_);
  if (aside <= kPathTolerance && along >= expected - kPathTolerance) return std::nullopt;
  std::optional<RaycastHit> nearest;
  for (const RaycastHit& h :
       Physics::raycastAll(world(), latestPosition, flightDir_, std::max(expected, along) + reach, mask)) {
    if (h.collider && !h.collider->isTrigger && (!nearest || h.distance < nearest->distance)) nearest = h;
  }
  return nearest;
}

float AS_Bullet::contactReach() const {
  float size = 0;
  const float scale = [&] {
    const Vec3 s = glm::abs(transform().lossyScale());
    return std::max({s.x, s.y, s.z});
  }();
  for (Collider* c : gameObject().getComponentsInChildren<Collider>()) {
    float extent = 0;
    if (auto* sphere = dynamic_cast<SphereCollider*>(c))
      extent = sphere->radius + glm::length(sphere->center);
    else if (auto* box = dynamic_cast<BoxCollider*>(c))
      extent = 0.5f * glm::length(box->size) + glm::length(box->center);
    else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c))
      extent = std::max(capsule->radius, 0.5f * capsule->height);
    size = std::max(size, extent * scale);
  }
  return size > 0 ? size + kContactSlack : 0.0f;
}

void AS_Bullet::leaveDebugLine(Vec3 origin, Vec3 dir, float len) {
  LineRenderer* line = lineRenderer.get();
  if (!line) return;
  GameObject* copy = world().instantiate(line->gameObject(), origin, Quat(1, 0, 0, 0));
  if (!copy) return;
  if (auto* l = copy->getComponent<LineRenderer>()) {
    l->useWorldSpace = true;
    l->setPositions({origin, origin + dir * len});
  }
  copy->setName("laser " + numberText(len) + " direction " + vectorText(dir));
  // The whole copy goes with its line, so a long debugging session does not pile up empty objects.
  world().destroy(copy, kDebugLineLifetime);
}

bool AS_Bullet::targetTagPasses(const Collider& c) const {
  const std::string& tag = c.gameObject().tag();
  return tagCheck(tag) && tag != gameObject().tag();
}

// Binding ---------------------------------------------------------------------------------------------------------

SNIPER_BIND(AS_Bullet) {
  bind<AS_Bullet>("AS_Bullet")
      .field("ParticleHitEnemy", &AS_Bullet::ParticleHitEnemy)
      .field("ParticleHit", &AS_Bullet::ParticleHit)
      .field("Damage", &AS_Bullet::Damage)
      .field("ForceShoot", &AS_Bullet::ForceShoot)
      .field("LifeTime", &AS_Bullet::LifeTime)
      .field("HitForce", &AS_Bullet::HitForce)
      .field("HitCountMax", &AS_Bullet::HitCountMax)
      .field("DestroyWhenHit", &AS_Bullet::DestroyWhenHit)
      .field("RunningRaylength", &AS_Bullet::RunningRaylength)
      .field("FirstRaylength", &AS_Bullet::FirstRaylength)
      .field("DetectorLength", &AS_Bullet::DetectorLength)
      .field("IgnoreTag", &AS_Bullet::IgnoreTag)
      .field("DestroyerTag", &AS_Bullet::DestroyerTag)
      .field("lineRenderer", &AS_Bullet::lineRenderer)
      .op("RunningDetectTarget", &AS_Bullet::RunningDetectTarget)
      .op("FirstDetectTarget", &AS_Bullet::FirstDetectTarget)
      .op("qwer", &AS_Bullet::qwer)
      .op("BulletSound", &AS_Bullet::BulletSound)
      .op("PredictionTrajectory", &AS_Bullet::PredictionTrajectory);
}

}  // namespace sniper

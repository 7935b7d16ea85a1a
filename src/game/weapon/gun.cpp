#include "game/weapon/gun.hpp"

#include <algorithm>
#include <array>

#include "game/ballistics/as_bullet.hpp"
#include "game/ballistics/hit_body.hpp"
#include "game/bulletcam/my_action_cam.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/scene_rules.hpp"
#include "game/state/tags.hpp"
#include "game/weapon/fps_controller.hpp"
#include "game/weapon/fps_input_controller.hpp"
#include "platform/anim/animation.hpp"
#include "platform/anim/animator.hpp"
#include "platform/gui/gui.hpp"
#include "platform/motion/path_mover.hpp"
#include "platform/render/scene/camera.hpp"

namespace sniper {

bool Gun::Zooming = false;
bool Gun::enemyDeathConform = false;
bool Gun::isBullet1 = false;
std::vector<Gun::ShotInFlight> Gun::shotsInFlight_;

namespace {

constexpr float kAimRayLength = 250;
// How close to its rest position a rifle must have risen to fire. It comes up from a unit below in about half a
// second; past this its muzzle is clear of the roof's edge.
constexpr float kRaisedWithin = 0.25f;

}  // namespace

// Null without a hit and also once the collider is gone, so transform and tag, which build on
// this, need no check of their own.
GameObject* GunHit::gameObject() const {
  Collider* c = collider.get();
  return valid && c ? &c->gameObject() : nullptr;
}

Transform* GunHit::transform() const {
  GameObject* o = gameObject();
  return o ? &o->transform() : nullptr;
}

std::string GunHit::tag() const {
  GameObject* o = gameObject();
  return o ? o->tag() : std::string();
}

// Engine callbacks ------------------------------------------------------------------------------------------------

void Gun::awake() {
  // The rest pose must be stored before the rifle is lowered, since fixedUpdate steers back
  // towards it.
  rotationTemp = transform().localRotation();
  positionTemp = transform().localPosition();
  // Lowered by a unit; the sway lifts it back into place.
  transform().setLocalPosition(positionTemp - kUp);
}

void Gun::start() {
  enemyDeathConform = false;
  Bullets = Bullets1;
  isBullet1 = true;
  if (GameObject* bg = world().find("BG")) audioGO = bg->getComponent<AudioSource>();
  invoke("Vol", 1);
  if (Animation* anim = animation()) anim->setAlwaysAnimate(true);
  FPSmotor = transform().root().gameObject().getComponentInChildren<FPSController>();
  controls_ = transform().root().gameObject().getComponentInChildren<FPSInputController>();
  Zooming = false;
  audiosource = getComponent<AudioSource>();
  AmmoIn = std::min(AmmoIn, 1);
}

void Gun::update() {
  settleShots();

  // Auto-fire: the rifle fires by itself while its aim ray rests on an enemy.
  if (world().prefs().getInt(saved::kAutoFire) == saved::kAutoFireMode) {
    castAimRay();
    if (hit1.valid && !aimRestsOnTheDead()) {
      for (std::string_view tag : tags::kEnemyParts) {
        if (hit1.tag() == tag) Shoot();
      }
    }
  }

  Animation* anim = animation();
  if (!anim || !Active) return;

  if (HideGunWhileZooming && FPSmotor && NormalCamera && NormalCamera->enabled()) FPSmotor->HideGun(!Zooming);

  stateStep(*anim);

  if (FPSmotor) {
    const float s = Zooming ? MouseSensitiveZoom : MouseSensitive;
    FPSmotor->sensitivityXMult = s;
    FPSmotor->sensitivityYMult = s;
  }

  if (Camera* cam = NormalCamera.get()) {
    if (Zooming) {
      if (!ZoomFOVLists.empty()) {
        const float f =
            ZoomFOVLists[static_cast<size_t>(std::clamp<int>(IndexZoom, 0, static_cast<int>(ZoomFOVLists.size()) - 1))];
        MouseSensitiveZoom = MouseSensitive * 0.16f / 10.0f * f;
        cam->fieldOfView += (f - cam->fieldOfView) / 10.0f;
      }
    } else {
      cam->fieldOfView += (fovTemp - cam->fieldOfView) / 10.0f;
    }
  }

  if (audiosource) audiosource->pitch = std::max(world().time().timeScale, 0.5f);
}

void Gun::stateStep(Animation& anim) {
  switch (gunState) {
    case kGunReady:
      if (AmmoIn > 0) break;
      if (Clip < 1) {
        gunState = kGunReloadWanted;
        break;
      }
      anim.setClip(BoltPose);
      anim.crossFade(BoltPose, 0.5f, PlayMode::StopAll);
      gunState = kGunBolting;
      if (FPSmotor && Zooming) {
        FPSmotor->CameraForceRotation(Vec3(0, 0, 20));
        FPSmotor->Stun(0.2f);
      }
      if (SoundBoltStart && audiosource) audiosource->PlayOneShot(SoundBoltStart);
      Clip -= 1;
      break;
    case kGunCooling:
      if (now() >= cooldowntime + CooldownTime) gunState = kGunReady;
      break;
    case kGunBolting: {
      // A bolt clip that no longer plays has run out: one long frame can carry it past 0.9 and its end at once
      // (the end rewinds it), or something stopped it. The cycle is over then; replaying it would start it again
      // from the top, and a rifle on slow frames would never see the 0.9 mark.
      const AnimationState* bolt = anim.state(BoltPose);
      const bool runOut = !bolt || !bolt->playing();
      if (!runOut) anim.play();
      const float t = runOut ? 1.0f : bolt->normalizedTime();
      if (t > BoltTime && Shell && ShellSpawn && !boltout) {
        ejectShell();
        boltout = true;
        if (FPSmotor && Zooming) {
          FPSmotor->CameraForceRotation(Vec3(0, 0, -5));
          FPSmotor->Stun(0.1f);
        }
      }
      if (t > 0.9f) {
        gunState = kGunReady;
        AmmoIn = 1;
        anim.crossFade(IdlePose, 0.3f, PlayMode::StopSameLayer);
        if (SoundBoltEnd && audiosource) audiosource->PlayOneShot(SoundBoltEnd);
      }
      break;
    }
    case kGunReloadWanted:
      if (anim.hasClip(ReloadPose) && AmmoPack >= 1) {
        anim.setClip(ReloadPose);
        anim.crossFade(ReloadPose, 0.5f, PlayMode::StopAll);
        gunState = kGunReloading;
        Zooming = false;
        if (SoundReloadStart && audiosource) audiosource->PlayOneShot(SoundReloadStart);
      }
      break;
    case kGunReloading: {
      const AnimationState* reload = anim.state(ReloadPose);
      if (!reload) break;
      // The reload belongs to the rifle, not to its clips: a clip event that cross-fades to another clip (the
      // Shoot clip's return to Idle, still due when a reload starts right after a shot) must not fade the reload
      // out, so it is held at full weight until it is done. A reload clip that no longer plays has run out (a long
      // frame can carry it past 0.9 and its end at once, and the end rewinds it): the reload is done then.
      if (reload->playing() && reload->normalizedTime() <= 0.9f) {
        anim.crossFade(ReloadPose, 0.5f, PlayMode::StopAll);
        break;
      }
      gunState = kGunReady;
      if (InfinityAmmo) {
        Clip = ClipSize;
      } else if (AmmoPack < ClipSize) {
        Clip = AmmoPack;
        AmmoPack = 0;
      } else {
        Clip = ClipSize;
        AmmoPack -= ClipSize;
      }
      if (Clip >= 1) {
        anim.crossFade(IdlePose, 0.3f, PlayMode::StopSameLayer);
        if (SoundReloadEnd && audiosource) audiosource->PlayOneShot(SoundReloadEnd);
      }
      break;
    }
    default: break;
  }
}

// Eases the rifle towards its rest pose plus sway, which also raises it after awake or SetActive
// has lowered it.
void Gun::fixedUpdate() {
  if (!FPSmotor || !Active) return;
  const float speed = FPSmotor->motor ? glm::length(FPSmotor->motor->velocity()) : 0.0f;
  const float m = std::clamp(speed * 0.5f, 0.0f, 10.0f);
  // m is half the speed, so the steps lie at speeds 2 and above 4. Below 2 the frequency is 0:
  // sine gives 0 and cosine 1, a steady lift of 0.05 * 0.3 = 0.015 with no movement.
  float f = 0, a = 0.05f;
  if (m > 2) {
    f = 1.4f;
    a = 0.2f;
  } else if (m >= 1) {
    f = 1.0f;
    a = 0.1f;
  }
  const float t = static_cast<float>(world().time().fixedTime);
  const float step = world().time().fixedDeltaTime;
  // The vertical part swings twice as fast as the sideways part, tracing a figure of eight; at the
  // fastest step it reaches 0.04 sideways and 0.06 up and down.
  const Vec3 sway(a * std::sin(f * t * 5) * 0.2f, a * std::cos(f * t * 10) * 0.3f, 0);
  transform().setLocalPosition(lerp(transform().localPosition(), positionTemp + sway, 4 * step));
  const Vec3 rest = eulerFromQuat(rotationTemp);
  // The rifle turns with the motor's rotationDif and rolls 7 degrees per unit of sideways
  // direction; the slerp makes it trail behind these.
  const Vec3 target(rest.x + FPSmotor->rotationDif.x, rest.y + FPSmotor->rotationDif.y,
                    rest.z + 7 * FPSmotor->direction.x);
  transform().setLocalRotation(slerp(transform().localRotation(), quatFromEuler(target), 3 * step));
}

void Gun::onGUI() {
  if (!Active || UserInterface::pauseBool || UserInterface::levelFailBool) return;
  Camera* cam = NormalCamera.get();
  if (!cam) return;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  if (cam->enabled()) {
    if (showsScope()) {
      const float side = 1.8f * h;
      // The picture is a square 1.8 times the screen's height; a wider screen gets its black surround past the
      // picture's sides, drawn under the picture's own black edge.
      if (w > side) {
        const float bar = (w - side) * 0.5f + 0.02f * w;
        Gui::drawRect(Rect{0, 0, bar, h}, Color{0, 0, 0, 1});
        Gui::drawRect(Rect{w - bar, 0, bar, h}, Color{0, 0, 0, 1});
      }
      // The reticle's dot is the middle of the picture and the aim ray goes through the middle of the screen:
      // centred, the dot is where the round goes at every window size and zoom.
      Gui::drawTexture(Rect{0.5f * w - side * 0.5f, 0.5f * h - side * 0.5f, side, side}, CrosshairZoom);
      // The scope covers the pads drawn before it; a touch player must still see where to press.
      if (const FPSInputController* pads = controls_.get(); pads && pads->isActiveAndEnabled()) pads->paintPads();
    } else if (!Zooming && CrosshairImg) {
      const float tw = static_cast<float>(CrosshairImg->width());
      const float th = static_cast<float>(CrosshairImg->height());
      Gui::setColor(Color{1, 1, 1, 0.8f});
      Gui::drawTexture(Rect{w * 0.5f - tw * 0.5f, h * 0.5f - th * 0.5f, tw, th}, CrosshairImg);
      Gui::setColor(Color{1, 1, 1, 1});
    }
  }
  if (Camera* extra = additionalcamera.get(); extra && extra->enabled()) extra->Render();
}

// Operations ------------------------------------------------------------------------------------------------------

void Gun::Shoot() {
  if (!Active || !(now() > timefire + FireRate) || gunState != kGunReady || AmmoIn < 1 || !raised()) return;
  if (FPSmotor) FPSmotor->Stun(KickPower);
  shot_ = ShotInFlight{};
  shot_.level = UserInterface::instance;
  if (SoundGunFire) analyseTarget();
  spawnBullets();
  if (shot_.decisive || shot_.target) {
    shot_.bullet = bullet;
    shotsInFlight_.push_back(shot_);
  }

  boltout = false;
  if (Animation* anim = animation()) {
    anim->stop();
    anim->play(ShootPose, PlayMode::StopAll);
  }
  timefire = now();
  cooldowntime = now();

  if (SemiAuto) {
    if (Shell && ShellSpawn) ejectShell();
    if (Clip >= 1) {
      Clip -= 1;
      AmmoIn = 1;
    } else {
      gunState = kGunReloadWanted;
    }
  } else {
    gunState = kGunCooling;
    AmmoIn -= 1;
  }
}

void Gun::Reload() {
  if (gunState == kGunReady) gunState = kGunReloadWanted;
}

void Gun::Zoom() { Zooming = !Zooming; }

void Gun::ZoomDelta(int plus) {
  if (!Active) return;
  // With three entries the index stays within 0 to 2; a plus of 0 counts as a step down.
  if (plus >= 1 && IndexZoom < static_cast<int>(ZoomFOVLists.size()) - 1) {
    IndexZoom += 1;
  } else if (plus < 1 && IndexZoom >= 1) {
    IndexZoom -= 1;
  }
}

// Puts the view back to unzoomed and lowers the rifle so that it rises into place again. gunState
// and the ammunition counts are kept, so a rifle put away while reloading is still in that state
// later.
void Gun::SetActive(bool active) {
  Active = active;
  gameObject().setActive(active);
  Zooming = false;
  IndexZoom = 0;
  transform().setLocalPosition(positionTemp - kUp);
  if (Camera* cam = NormalCamera.get()) cam->fieldOfView = fovTemp;
}

void Gun::Vol() {
  if (auto* source = getComponent<AudioSource>()) source->volume = 1;
}

bool Gun::raised() const {
  if (!Active || !isActiveAndEnabled()) return false;
  // Only the sway lifts a rifle; one without an aim camera controller stays where it was put.
  return !FPSmotor || glm::distance(transform().localPosition(), positionTemp) <= kRaisedWithin;
}

bool Gun::showsScope() const {
  const Camera* cam = NormalCamera.get();
  return isActiveAndEnabled() && Active && Zooming && CrosshairZoom && !UserInterface::pauseBool &&
         !UserInterface::levelFailBool && cam && cam->enabled();
}

// Shot details ----------------------------------------------------------------------------------------------------

Animation* Gun::animation() const { return getComponent<Animation>(); }

float Gun::now() const { return static_cast<float>(world().time().time); }

void Gun::castAimRay() {
  // Clearing first keeps an earlier target from surviving a miss or a lost camera.
  hit1 = GunHit{};
  Camera* cam = NormalCamera.get();
  if (!cam) return;
  const Transform& t = cam->transform();
  if (auto hit = Physics::raycast(world(), t.position(), t.forward(), kAimRayLength)) {
    hit1 = GunHit{true, hit->point, hit->normal, hit->distance, Ref<Collider>(hit->collider)};
  }
}

bool Gun::aimRestsOnTheDead() const {
  const Transform* t = hit1.transform();
  const Hit_Body* body = t ? t->root().gameObject().getComponent<Hit_Body>() : nullptr;
  return body && body->isEnemyDead;
}

void Gun::haltTarget(const GunHit& hit) {
  Transform* t = hit.transform();
  if (!t) return;
  GameObject& root = t->root().gameObject();
  shot_.target = root.getComponent<Hit_Body>();
  if (auto* mover = root.getComponent<PathMover>()) {
    if (mover->isMoving()) shot_.mover = mover;
    mover->pause(0);
    if (auto* animator = root.getComponent<Animator>()) {
      if (animator->enabled()) shot_.animator = animator;
      animator->setEnabled(false);
    }
  }
}

void Gun::settleShots() {
  if (shotsInFlight_.empty()) return;
  // The bullet camera rides on after its bullet until it has given the view back.
  if (world().findWithTag(tags::kMyActionCam)) return;
  bool missed = false;
  UserInterface* ui = UserInterface::instance.get();
  std::erase_if(shotsInFlight_, [&](const ShotInFlight& shot) {
    const bool otherLevel = shot.level.get() != ui || (shot.level.identity() && !shot.level);
    if (otherLevel) return true;
    if (shot.bullet) return false;
    const Hit_Body* body = shot.target.get();
    if (!body || !body->isEnemyDead) {
      if (PathMover* mover = shot.mover.get(); mover && mover->isPaused()) mover->resume();
      if (Animator* animator = shot.animator.get()) animator->setEnabled(true);
    }
    if (shot.decisive && UserInterface::score == shot.scoreAtShot) missed = true;
    return true;
  });
  const bool stillDeciding =
      std::any_of(shotsInFlight_.begin(), shotsInFlight_.end(), [](const ShotInFlight& s) { return s.decisive; });
  if (!missed || stillDeciding) return;
  enemyDeathConform = false;
  if (ui) ui->decisiveShotMissed();
}

bool Gun::multiKillDecisive() const {
  return UserInterface::score == sceneRules::multiKillScore(world().activeSceneName());
}

void Gun::analyseTarget() {
  castAimRay();
  if (!hit1.valid) {
    Bullets = Bullets1;
    return;
  }
  const std::string tag = hit1.tag();
  const bool multiKillScene = sceneRules::isMultiKill(world().activeSceneName());
  bool decisive = false;
  auto targetRule = [&] {
    if (!multiKillScene) {
      decisive = true;
    } else if (multiKillDecisive()) {
      decisive = true;
    } else {
      Bullets = Bullets1;
    }
  };
  if (tag == tags::kHead) {
    haltTarget(hit1);
    targetRule();
  } else if (tag == tags::kEnemy) {
    Transform* t = hit1.transform();
    Hit_Body* body = t ? t->root().gameObject().getComponent<Hit_Body>() : nullptr;
    if (body && body->totalHit != 0) {
      Bullets = Bullets1;
    } else {
      haltTarget(hit1);
      targetRule();
    }
  } else if (tag == tags::kGround) {
    Bullets = Bullets1;
  }
  if (decisive) {
    enemyDeathConform = true;
    shot_.decisive = true;
    shot_.scoreAtShot = UserInterface::score;
    if (world().prefs().getInt(saved::kAutoFire) == saved::kManualFireMode) Bullets = Bullets2;
  }
}

void Gun::spawnBullets() {
  Camera* cam = NormalCamera.get();
  for (int i = 0; i < BulletNum; ++i) {
    GameObject* templ = Bullets.get();
    if (!templ || !cam) continue;
    if (audioGO) {
      audioGO->mute = false;
      audioGO->volume = saved::musicVolume(world().prefs());
    }
    const Vec3 centre = cam->screenToWorldPoint(Vec3(world().screenWidth() / 2, world().screenHeight() / 2, 0));
    const Quat camRotation = cam->transform().rotation();
    if (templ != Bullets1.get()) {
      if (GameObject* flash = muzzleFlash.get()) flash->setActive(true);
      const std::string tag = hit1.tag();
      for (std::string_view enemyTag : tags::kEnemyParts) {
        if (tag == enemyTag && BulletTransform) {
          isBullet1 = true;
          bullet = world().instantiate(*templ, decisiveMuzzle(centre), camRotation);
        }
      }
    }
    if (templ == Bullets1.get()) bullet = world().instantiate(*templ, centre, camRotation);
    if (GameObject* b = bullet.get()) {
      Random& r = world().random();
      const Vec3 jitter(r.range(-Spread, Spread), r.range(-Spread, Spread), r.range(-Spread, Spread));
      b->transform().setForward(cam->transform().forward() + jitter * 0.001f);
    }
    if (GameObject* actionCam = world().findWithTag(tags::kMyActionCam); actionCam && hit1.valid) {
      if (auto* mac = actionCam->getComponent<myActionCam>()) mac->enemy = hit1.gameObject();
    }
    world().destroy(bullet.get(), LifeTimeBullet);
  }
}

// The decisive round leaves from the muzzle, a hand's width below and beside the line of sight. Where the muzzle's
// line to the aim point is blocked (a lamp post the line of sight just clears), it leaves from the line of sight
// instead, as the ordinary round does: the round goes where the dot is.
Vec3 Gun::decisiveMuzzle(Vec3 sightPoint) const {
  const Vec3 muzzle = BulletTransform->transform().position();
  const auto block = Physics::linecast(world(), muzzle, hit1.point, layerMaskFromInt(AS_Bullet::ignoreWalkThru));
  const GameObject* aimed = hit1.gameObject();
  if (!block || !aimed || &block->gameObject()->transform().root() == &aimed->transform().root()) return muzzle;
  return sightPoint;
}

// Callers must have checked Shell and ShellSpawn, as both are dereferenced here.
void Gun::ejectShell() {
  const Transform& port = ShellSpawn->transform();
  GameObject* shell = world().instantiate(*Shell, port.position(), port.rotation());
  if (!shell) return;
  if (auto* body = shell->getComponent<Rigidbody>()) {
    body->addForce(port.right() * 2.0f);
    body->addTorque(eulerFromQuat(world().random().rotationUniform()) * 10.0f);
  }
  world().destroy(shell, 5);
}

// Binding ---------------------------------------------------------------------------------------------------------

SNIPER_BIND(Gun) {
  // Vol has to stay among the operations because start requests it by that name. Run-time state
  // such as gunState and Bullets is not bound.
  bind<Gun>("Gun")
      .field("Active", &Gun::Active)
      .field("BulletTransform", &Gun::BulletTransform)
      .field("Bullets1", &Gun::Bullets1)
      .field("Bullets2", &Gun::Bullets2)
      .field("muzzleFlash", &Gun::muzzleFlash)
      .field("LifeTimeBullet", &Gun::LifeTimeBullet)
      .field("Shell", &Gun::Shell)
      .field("ShellSpawn", &Gun::ShellSpawn)
      .field("NormalCamera", &Gun::NormalCamera)
      .field("FireRate", &Gun::FireRate)
      .field("KickPower", &Gun::KickPower)
      .field("ZoomFOVLists", &Gun::ZoomFOVLists)
      .field("IndexZoom", &Gun::IndexZoom)
      .field("CooldownTime", &Gun::CooldownTime)
      .field("BoltTime", &Gun::BoltTime)
      .field("CrosshairImg", &Gun::CrosshairImg)
      .field("CrosshairZoom", &Gun::CrosshairZoom)
      .field("HideGunWhileZooming", &Gun::HideGunWhileZooming)
      .field("SoundGunFire", &Gun::SoundGunFire)
      .field("SoundBoltStart", &Gun::SoundBoltStart)
      .field("SoundBoltEnd", &Gun::SoundBoltEnd)
      .field("SoundReloadStart", &Gun::SoundReloadStart)
      .field("SoundReloadEnd", &Gun::SoundReloadEnd)
      .field("MouseSensitive", &Gun::MouseSensitive)
      .field("SemiAuto", &Gun::SemiAuto)
      .field("InfinityAmmo", &Gun::InfinityAmmo)
      .field("BulletNum", &Gun::BulletNum)
      .field("Spread", &Gun::Spread)
      .field("Clip", &Gun::Clip)
      .field("ClipSize", &Gun::ClipSize)
      .field("AmmoIn", &Gun::AmmoIn)
      .field("AmmoPack", &Gun::AmmoPack)
      .field("IdlePose", &Gun::IdlePose)
      .field("ShootPose", &Gun::ShootPose)
      .field("ReloadPose", &Gun::ReloadPose)
      .field("BoltPose", &Gun::BoltPose)
      .field("additionalcamera", &Gun::additionalcamera)
      .op("Shoot", &Gun::Shoot)
      .op("Reload", &Gun::Reload)
      .op("Zoom", &Gun::Zoom)
      .op("ZoomDelta", &Gun::ZoomDelta)
      .op("SetActive", &Gun::SetActive)
      .op("Vol", &Gun::Vol)
      .staticField("Zooming", &Gun::Zooming)
      .staticField("enemyDeathConform", &Gun::enemyDeathConform)
      .staticField("isBullet1", &Gun::isBullet1);
}

}  // namespace sniper

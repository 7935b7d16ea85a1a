// A rifle: the state machine of a bolt-action or semi-automatic rifle (ready, cooling, bolting, reload wanted,
// reloading), the shot with its aim-ray analysis (which target, whether the shot is decisive, which bullet
// template), bullet and case spawning, the scoped field of view and look sensitivity, the weapon sway, and the
// crosshair and scope overlays. One per rifle model; the rifle holder (GunHanddle) makes one of them live.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_components.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/render/scene/render_fields.hpp"

namespace sniper {

class Animation;
class Animator;
class Camera;
class FPSController;
class FPSInputController;
class Hit_Body;
class PathMover;
class UserInterface;

// The result of the rifle's aim ray: what the bullet will aim at.
struct GunHit {
  bool valid = false;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Ref<Collider> collider;
  GameObject* gameObject() const;
  Transform* transform() const;
  // The tag of the collider's object, empty without a hit (or once the collider is gone).
  std::string tag() const;
};

// Values of Gun::gunState.
enum GunState : int { kGunReady = 0, kGunCooling = 1, kGunBolting = 2, kGunReloadWanted = 3, kGunReloading = 4 };

class Gun : public Component {
 public:
  // Settings.
  bool Active = true;
  Ref<GameObject> BulletTransform;  // muzzle point; the second template spawns here
  Ref<GameObject> Bullets1;         // the ordinary bullet
  Ref<GameObject> Bullets2;         // the bullet that carries the bullet camera
  Ref<GameObject> muzzleFlash;
  float LifeTimeBullet = 5;
  Ref<GameObject> Shell;       // ejected case template
  Ref<GameObject> ShellSpawn;  // ejection port
  Ref<Camera> NormalCamera;    // the aim camera; set by GunHanddle when it starts
  float FireRate = 0.2f;
  float KickPower = 10;
  std::vector<float> ZoomFOVLists;
  int IndexZoom = 0;
  float CooldownTime = 0.8f;
  float BoltTime = 0.35f;
  TextureRef CrosshairImg;
  TextureRef CrosshairZoom;
  bool HideGunWhileZooming = true;
  ClipRef SoundGunFire;  // only its presence matters: the aim-ray analysis runs only with it
  ClipRef SoundBoltStart;
  ClipRef SoundBoltEnd;
  ClipRef SoundReloadStart;
  ClipRef SoundReloadEnd;
  float MouseSensitive = 1;
  bool SemiAuto = false;
  bool InfinityAmmo = true;
  int BulletNum = 1;
  int Spread = 0;
  int Clip = 30;
  int ClipSize = 30;
  int AmmoIn = 1;
  int AmmoPack = 90;
  std::string IdlePose = "Idle";
  std::string ShootPose = "Shoot";
  std::string ReloadPose = "Reload";
  std::string BoltPose = "Bolt";
  Ref<Camera> additionalcamera;

  // Run-time state.
  Ref<GameObject> Bullets;  // the template the next shot spawns
  float MouseSensitiveZoom = 0.5f;
  bool boltout = false;
  float timefire = 0;
  float cooldowntime = 0;
  int gunState = kGunReady;
  AudioSource* audiosource = nullptr;
  float fovTemp = 60;
  Quat rotationTemp{1, 0, 0, 0};
  Vec3 positionTemp{0};
  FPSController* FPSmotor = nullptr;
  AudioSource* audioGO = nullptr;
  GunHit hit1;
  Ref<GameObject> bullet;

  static bool Zooming;
  static bool enemyDeathConform;
  static bool isBullet1;

  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onGUI() override;

  void Shoot();
  void Reload();
  void Zoom();
  void ZoomDelta(int plus);
  void SetActive(bool active);
  void Vol();

  // The scope image is up: this rifle draws it over the whole view in this frame's GUI pass.
  bool showsScope() const;
  // The rifle is up at the shoulder: live, switched on and risen from where it was lowered to when the level
  // started or it was switched to. Only a raised rifle fires: from a muzzle still down behind the roof's edge the
  // round would strike the roof.
  bool raised() const;

 private:
  Ref<FPSInputController> controls_;  // the rig's touch pads, painted back over the scope

  // A shot that halted its target or was the decisive one, followed until its bullet and the bullet camera are
  // gone. The rifles share one list (the player may switch rifles while a round flies); a shot of another level
  // (its level controller gone) is forgotten.
  struct ShotInFlight {
    Ref<UserInterface> level;
    Ref<GameObject> bullet;
    bool decisive = false;
    int scoreAtShot = 0;
    Ref<Hit_Body> target;    // the halted character, when one was halted
    Ref<PathMover> mover;    // its mover, when it was walking
    Ref<Animator> animator;  // its animator, when it was running
  };
  static std::vector<ShotInFlight> shotsInFlight_;
  ShotInFlight shot_;  // what the shot being fired halted or decided

  Animation* animation() const;
  void castAimRay();
  // The aim ray rests on a part of a character that has already died: its body keeps the enemy tags as it falls
  // and lies there, but a dead target is no reason to fire.
  bool aimRestsOnTheDead() const;
  void stateStep(Animation& anim);
  void analyseTarget();
  void haltTarget(const GunHit& hit);
  // Settles the shots whose bullets are gone: a target that is still alive walks on, and a decisive shot that
  // scored nothing gives the level back (walkers, failures, the next decisive shot).
  void settleShots();
  bool multiKillDecisive() const;
  void spawnBullets();
  Vec3 decisiveMuzzle(Vec3 sightPoint) const;
  void ejectShell();
  float now() const;
};

}  // namespace sniper

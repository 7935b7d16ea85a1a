/*
 * Runs one scripted shooting as a chain of delayed calls: start queues RunBoss, a collision or
 * trigger contact goes through touched, and touched queues Attack. The references are looked up
 * once in start and tested again before use, so a missing part skips only the steps that need it.
 * RunBoss and Attack each look at isEnemyDead when they fire, because the killer can be shot
 * during either delay. The static touchbody is the chain's latch, letting one arrival through.
 */
#include "game/campaign/levelseven.hpp"

#include "game/ballistics/hit_body.hpp"
#include "game/hud/user_interface.hpp"
#include "game/missions/contact.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/tags.hpp"
#include "platform/anim/animator.hpp"
#include "platform/motion/path_mover.hpp"

namespace sniper {
namespace {

constexpr float kRunAt = 3;           // seconds after start
constexpr float kAttackDelay = 0.5f;  // from the marker to the shot
constexpr float kBossRun = 2.9f;
constexpr float kBossRunSpeed = 5.9f;
constexpr float kCivilianStroll = 1.5f;
constexpr float kBossAttack = 7.9f;

void setSpeed(const Ref<Animator>& anim, float value) {
  if (Animator* a = anim.get()) a->setFloat("Speed", value);
}

void halt(const Ref<PathMover>& mover) {
  if (PathMover* m = mover.get()) {
    m->changeSpeed(0);
    m->setEnabled(false);
  }
}

}  // namespace

bool levelseven::touchbody = false;

void levelseven::start() {
  // A static outlives the component, so a replayed scene would otherwise begin with the latch set
  // and ignore the killer's arrival.
  touchbody = false;
  // The civilian has no object field of her own; her object is reached through civilianSpline and
  // kept here before that field is assigned again below.
  GameObject* civilian = civilianSpline ? &civilianSpline->gameObject() : nullptr;
  if (GameObject* boss = bossGO.get()) boosAnim = boss->getComponent<Animator>();
  if (civilian) CivilianAnim = civilian->getComponent<Animator>();
  invoke("RunBoss", kRunAt);
  if (GameObject* boss = bossGO.get()) bossSpline = boss->getComponent<PathMover>();
  if (civilian) civilianSpline = civilian->getComponent<PathMover>();
  audiosource = getComponent<AudioSource>();
  if (AudioSource* s = audiosource.get()) s->volume = saved::soundVolume(world().prefs());
  if (GameObject* boss = bossGO.get()) bosshitbody = boss->getComponent<Hit_Body>();
  if (civilian) civilianhitbody = civilian->getComponent<Hit_Body>();
}

void levelseven::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void levelseven::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void levelseven::RunBoss() {
  // A killer shot before his run stays down, and the people the alarm sent running keep running.
  if (const Hit_Body* boss = bosshitbody.get(); boss && boss->isEnemyDead) return;
  // The animator's "Speed" and the mover's speed are separate numbers, 2.9 and 5.9 here, so both
  // are set. The civilian's mover keeps the pace it had.
  setSpeed(boosAnim, kBossRun);
  if (PathMover* m = bossSpline.get()) m->changeSpeed(kBossRunSpeed);
  setSpeed(CivilianAnim, kCivilianStroll);
}

void levelseven::touched(GameObject& other) {
  // A collision and a trigger, or several colliders of one body, can report the same arrival; only
  // the first passes, so Attack is queued once. Other roots are turned away without setting the
  // latch.
  if (touchbody || rootTag(other) != tags::kBoss) return;
  touchbody = true;
  halt(bossSpline);
  invoke("Attack", kAttackDelay);
  setSpeed(boosAnim, kBossAttack);
  world().log("Here Enter : " + rootTag(other));
}

void levelseven::Attack() {
  // Covers a kill in the half second after contact. Returning here skips the turn, the sound, the
  // civilian's death and the failure together.
  if (const Hit_Body* boss = bosshitbody.get(); boss && boss->isEnemyDead) return;
  GameObject* boss = bossGO.get();
  Hit_Body* civilian = civilianhitbody.get();
  if (boss && civilian) {
    // He turns on the spot: a level look, whatever the ground between them.
    Vec3 at = civilian->transform().position();
    at.y = boss->transform().position().y;
    boss->transform().lookAt(at);
  }
  if (AudioSource* s = audiosource.get(); s && fireSound) s->PlayOneShot(fireSound);
  halt(civilianSpline);
  // Without a Hit_Body on the civilian the shot is still heard and her mover is stopped, but no
  // death or failure follows.
  if (!civilian) return;
  // The killer shot her: the failed panel tells of the hostage, not of a civilian the player hit.
  if (UserInterface* ui = UserInterface::instance.get()) ui->LevelFailDelayFuntwo(FailCause::HostageKilled);
  civilian->CivilianKilled();
}

SNIPER_BIND(levelseven) {
  bind<levelseven>("levelseven")
      .field("bossGO", &levelseven::bossGO)
      .field("civilianSpline", &levelseven::civilianSpline)
      .field("fireSound", &levelseven::fireSound)
      .staticField("touchbody", &levelseven::touchbody)
      .op("RunBoss", &levelseven::RunBoss)
      .op("Attack", &levelseven::Attack);
}

}  // namespace sniper

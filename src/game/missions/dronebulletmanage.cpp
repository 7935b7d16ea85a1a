/*
 * A bullet runs from start() to its first contact, sharing with the others a static offset that
 * steps the aim and a flag raised when health runs out. start() takes the aim point, steps the
 * offset, pushes the body and books the removal. Both contact callbacks lead to touched(), which
 * acts once and settles damage before it looks at health.
 */
#include "game/missions/dronebulletmanage.hpp"

#include "game/ambient/disable_blood.hpp"
#include "game/hud/user_interface.hpp"
#include "game/missions/contact.hpp"
#include "game/state/scene_rules.hpp"
#include "game/state/tags.hpp"
#include "game/weapon/gun.hpp"

namespace sniper {
namespace {

constexpr float kLifetime = 2;
constexpr float kSparkLifetime = 7;  // seconds: the ricochet has played out, even in slow motion

}  // namespace

float dronebulletmanage::anglechange = -1;
bool dronebulletmanage::dronebulletkilled = false;

void dronebulletmanage::start() {
  if (GameObject* aim = world().find(qwe ? "FirePosition1" : "FirePosition2")) Target = aim->transform().position();
  if (!world().find("Player")) return;  // no player: neither pushed nor timed out
  // The stored offset doubles as the counter. With the defaults, -1 steps to 0, 0 to 1
  // (a_c_val_l), 1 to 2, which becomes -1 (a_c_val_r), and round again. Other field values change
  // the steps that follow.
  anglechange += 1;
  if (anglechange > 2) anglechange = 0;
  if (anglechange == 1) anglechange = a_c_val_l;
  if (anglechange == 2) anglechange = a_c_val_r;
  Vec3 origin = transform().position();
  origin.z += anglechange;
  // The offset moves only the point the push is reckoned from, not the bullet. The vector keeps
  // its length, so a farther aim is pushed harder: 10 m along x, offset 1 and speed 100 give
  // (1000, 0, -100).
  if (auto* body = getComponent<Rigidbody>()) body->addForce((Target - origin) * projectileSpeed);
  world().destroy(&gameObject(), kLifetime);
}

void dronebulletmanage::onCollisionEnter(const Collision& c) { touched(contactObject(c)); }
void dronebulletmanage::onTriggerEnter(Collider& other) { touched(other.gameObject()); }

void dronebulletmanage::touched(GameObject& other) {
  // A second contact of the same bullet must not take damage again.
  if (done_) return;
  done_ = true;
  // A round still on its way when the level was decided hurts no one.
  const bool decided = UserInterface::levelFailBool || UserInterface::levelCompBool;
  if (other.name() == "Player" && !Gun::enemyDeathConform && !decided) {
    if (!world().findWithTag(tags::kMyActionCam)) {
      if (const int damage = sceneRules::droneDamage(world().activeSceneName()); damage > 0) {
        UserInterface::healthOfPlayer -= damage;
        DisableBlood::blood = true;
      }
    }
    // Tested even when this hit took nothing, so health already at 0 still asks for the failure.
    if (UserInterface::healthOfPlayer <= 0) {
      dronebulletkilled = true;
      if (GameObject* spark = sparkbullet.get()) {
        world().destroy(world().instantiate(*spark, transform().position(), Quat(1, 0, 0, 0)), kSparkLifetime);
      }
      if (GameObject* o = world().find("User Interface")) {
        if (auto* ui = o->getComponent<UserInterface>()) ui->LevelFailDelayFun(FailCause::PlayerKilled);
      }
    }
  }
  world().destroy(&gameObject());
}

SNIPER_BIND(dronebulletmanage) {
  bind<dronebulletmanage>("dronebulletmanage")
      .field("projectileSpeed", &dronebulletmanage::projectileSpeed)
      .field("sparkbullet", &dronebulletmanage::sparkbullet)
      .field("a_c_val_l", &dronebulletmanage::a_c_val_l)
      .field("a_c_val_r", &dronebulletmanage::a_c_val_r)
      .field("qwe", &dronebulletmanage::qwe)
      .staticField("anglechange", &dronebulletmanage::anglechange)
      .staticField("dronebulletkilled", &dronebulletmanage::dronebulletkilled);
}

}  // namespace sniper

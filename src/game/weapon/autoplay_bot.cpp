#include "game/weapon/autoplay_bot.hpp"

#include <cmath>

#include "game/ballistics/hit_body.hpp"
#include "game/hud/user_interface.hpp"
#include "game/missions/first_time.hpp"
#include "game/state/tags.hpp"
#include "game/weapon/fps_controller.hpp"
#include "game/weapon/fps_input_controller.hpp"
#include "game/weapon/gun.hpp"
#include "platform/core/automation.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/render/scene/camera.hpp"

namespace sniper {

bool AutoplayBot::playsEveryLevel = false;

namespace {

FPSController* findRig(World& world) { return world.findObjectOfType<FPSController>(); }

// The angle among a + k·360 closest to `near`.
float closestTurn(float a, float near) {
  while (a - near > 180) a -= 360;
  while (a - near < -180) a += 360;
  return a;
}

}  // namespace

Vec3 aimPointOf(GameObject& object) {
  if (auto* c = object.getComponentInChildren<Collider>()) {
    return c->transform().transformPoint(c->center);
  }
  return object.transform().position();
}

bool aimRigAt(World& world, Vec3 point) {
  FPSController* rig = findRig(world);
  if (!rig) return false;
  Camera* cam = rig->FPSCamera.get();
  Transform& turned = rig->FPSmain ? rig->FPSmain->transform() : rig->transform();
  const Vec3 eye = cam ? cam->transform().position() : turned.position();
  const Quat parent = turned.parent() ? turned.parent()->rotation() : Quat(1, 0, 0, 0);
  const Vec3 d = glm::inverse(parent) * (point - eye);
  const float len = glm::length(d);
  if (len < 1e-4f) return true;
  float yaw = std::atan2(d.x, d.z) * kRad2Deg;
  float pitch = std::asin(std::clamp(d.y / len, -1.0f, 1.0f)) * kRad2Deg;
  // The camera may sit turned on the rig (a slight downward tilt): aim the camera, not the rig.
  if (cam) {
    const Vec3 c = glm::inverse(turned.rotation()) * cam->transform().forward();
    yaw -= std::atan2(c.x, c.z) * kRad2Deg;
    pitch -= std::asin(std::clamp(c.y, -1.0f, 1.0f)) * kRad2Deg;
  }
  rig->rotationXtemp = closestTurn(yaw, rig->rotationX);
  rig->rotationYtemp = pitch;
  return true;
}

bool AutoplayBot::briefingOver() const {
  // The level controller holds the briefing at a slowed time scale, its objective panel up, until the objective is
  // dismissed; the slowed time also keeps the bot from firing into bullet time.
  if (const UserInterface* ui = UserInterface::instance.get()) {
    if (const GameObject* panel = ui->ObjPnl.get(); panel && panel->activeSelf()) return false;
  }
  return !UserInterface::pauseBool && !UserInterface::levelFailBool && !UserInterface::levelCompBool &&
         world().time().timeScale >= 0.999f;
}

// A head worth aiming at: not a civilian's (their heads carry "Head" too, under a "Civilian" root), not dead.
static bool livingTarget(GameObject& head) {
  GameObject& root = head.transform().root().gameObject();
  for (const Transform* t = &head.transform(); t; t = t->parent()) {
    if (t->gameObject().compareTag(tags::kCivilian)) return false;
  }
  const auto* body = root.getComponent<Hit_Body>();
  return !body || !body->isEnemyDead;
}

GameObject* AutoplayBot::pickTarget() const {
  const Vec3 eye = transform().position();
  GameObject* best = nullptr;
  float bestDistance = 0;
  for (std::string_view tag : {tags::kHead, tags::kBossHead}) {
    for (GameObject* head : world().findAllWithTag(tag)) {
      if (!livingTarget(*head)) continue;
      const float d = glm::length(head->transform().position() - eye);
      if (!best || d < bestDistance) {
        best = head;
        bestDistance = d;
      }
    }
  }
  return best;
}

void AutoplayBot::update() {
  // A bot at a first-play gate taps its start button once the briefing is over; the rig's own bot plays on.
  if (auto* gate = getComponent<FirstTime>()) {
    if (gate->waiting() && briefingOver()) gate->tapto();
    return;
  }
  const double now = world().time().time;
  const double restingSince = onTargetSince_;
  onTargetSince_ = -1;  // set again below while the aim ray rests on the target
  if (!briefingOver()) return;
  GameObject* target = pickTarget();
  if (!target) return;
  aimRigAt(world(), aimPointOf(*target));
  FPSController* rig = findRig(world());
  if (!rig || std::abs(rig->rotationX - rig->rotationXtemp) > settleDegrees ||
      std::abs(rig->rotationY - rig->rotationYtemp) > settleDegrees) {
    return;
  }
  // Fire only while the rifle's own aim ray rests on the target we chose: never on a civilian in front of it.
  Gun* gun = nullptr;
  if (GameObject* g = world().findWithTag(tags::kGun)) gun = g->getComponent<Gun>();
  Camera* cam = gun ? gun->NormalCamera.get() : nullptr;
  // A rifle still coming up would not fire, or would put its round into the roof.
  if (!cam || !gun->raised()) return;
  auto hit = Physics::raycast(world(), cam->transform().position(), cam->transform().forward(), 250);
  if (!hit || !tags::isEnemyPart(hit->gameObject()->tag()) || !livingTarget(*hit->gameObject())) return;
  if (&hit->gameObject()->transform().root() != &target->transform().root()) return;
  onTargetSince_ = restingSince >= 0 ? restingSince : now;
  if (now - onTargetSince_ < steadySeconds) return;
  if (auto* controls = rig->getComponent<FPSInputController>()) controls->ShootbtnClick();
}

namespace {

// The script's "aim", "aim-tag" and "autoplay" commands and the --autoplay flag reach the rig through these.
const bool kHooksInstalled = [] {
  Automation::get().aim = [](World& world, GameObject& target) { return aimRigAt(world, aimPointOf(target)); };
  Automation::get().autoplay = [](World& world, bool on) {
    AutoplayBot::playsEveryLevel = on;
    FPSController* rig = findRig(world);
    if (!rig) return on;  // the bot joins the rig of the next level that has one
    auto* bot = rig->getComponent<AutoplayBot>();
    if (!bot && on) bot = &rig->gameObject().addComponent<AutoplayBot>();
    if (bot) bot->setEnabled(on);
    return true;
  };
  return true;
}();

}  // namespace

SNIPER_BIND(AutoplayBot) {
  (void)kHooksInstalled;
  bind<AutoplayBot>("AutoplayBot")
      .field("settleDegrees", &AutoplayBot::settleDegrees)
      .field("steadySeconds", &AutoplayBot::steadySeconds)
      .staticField("playsEveryLevel", &AutoplayBot::playsEveryLevel);
}

}  // namespace sniper

/*
 * Counts hits on the vehicle's middle part and reveals an explosion at each later stage. Every
 * hit, counted or not, then refreshes the HUD reference and runs the base receiver's work.
 */
#include "game/ballistics/hit_car.hpp"

#include <string>

#include "game/ballistics/hud_link.hpp"
#include "game/hud/user_interface.hpp"
#include "game/state/tags.hpp"
#include "platform/gui/text.hpp"

namespace sniper {

namespace {

void show(const Ref<GameObject>& object) {
  if (GameObject* o = object.get()) o->setActive(true);
}

}  // namespace

void Hit_Car::OnHit(const RaycastHit& hit, AS_Bullet& bullet) {
  // A hit without a collider, or on a collider without a parent, is not counted but still gets the
  // base handling below.
  const Transform* parent = hit.collider ? hit.collider->transform().parent() : nullptr;
  if (parent && parent->gameObject().name() == "Middle") {
    total_Hit += 1;
    if (Text* label = total_Kill.get()) label->setText(std::to_string(total_Hit) + "/4");
    // Exact matches make each stage fire once: a fifth hit equals none of them, so the kill is not
    // scored again.
    if (total_Hit == 4) {
      show(exp3);
      // Runs after this call has returned, by which time obj1 has been refreshed below.
      invoke("MissionAccomplished", 0);
    } else if (total_Hit == 3) {
      show(exp2);
    } else if (total_Hit == 2) {
      show(exp1);
    }
  }
  GameObject* ui = world().find(kUserInterfaceObject);
  obj1 = ui ? ui->getComponent<UserInterface>() : nullptr;
  AS_BulletHiter::OnHit(hit, bullet);
  world().destroy(world().findWithTag(tags::kBullet));
}

void Hit_Car::MissionAccomplished() { callHud(world(), obj1.get(), "scorefun"); }

SNIPER_BIND(Hit_Car) {
  bind<Hit_Car>("Hit_Car")
      .base<AS_BulletHiter>()
      .field("obj1", &Hit_Car::obj1)
      .field("exp1", &Hit_Car::exp1)
      .field("exp2", &Hit_Car::exp2)
      .field("exp3", &Hit_Car::exp3)
      .field("total_Hit", &Hit_Car::total_Hit)
      .field("total_Kill", &Hit_Car::total_Kill)
      .op("MissionAccomplished", &Hit_Car::MissionAccomplished);
}

}  // namespace sniper

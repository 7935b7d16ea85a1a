/*
 * Keeps a character's hit points and swaps it for a ragdoll at death. Both ApplyDamage forms go
 * through takeDamage and differ only in how they choose the index for Dead.
 */
#include "game/ballistics/status.hpp"

#include "platform/render/scene/camera.hpp"

namespace sniper {

namespace {

void enableCameraOf(World& world, const char* objectName, bool enabled) {
  if (GameObject* o = world.find(objectName)) {
    if (auto* cam = o->getComponent<Camera>()) cam->setEnabled(enabled);
  }
}

}  // namespace

// True only for the hit that kills: from 100, a hit of 60 leaves 40 and gives false, a second
// leaves -20 and gives true, and a third is refused.
bool Status::takeDamage(int damage) {
  if (hp < 1) return false;
  hp -= damage;
  return hp <= 0;
}

void Status::ApplyDamage(int damage, Vec3) {
  // With no ragdolls, Dead turns down whatever index comes out, so the character stays.
  if (takeDamage(damage)) Dead(world().random().range(0, static_cast<int>(deadbody.size())));
}

void Status::ApplyDamage(int damage, Vec3, int deadIndex) {
  if (takeDamage(damage)) Dead(deadIndex);
}

void Status::Dead(int index) {
  if (index < 0 || index >= static_cast<int>(deadbody.size())) return;
  GameObject* templ = deadbody[static_cast<size_t>(index)].get();
  if (!templ) return;
  GameObject* ragdoll = world().instantiate(*templ, transform().position(), Quat(1, 0, 0, 0));
  if (!ragdoll) return;
  CopyTransformsRecurse(transform(), *ragdoll);
  // Comes last because the copy above still reads this object's transform.
  world().destroy(&gameObject());
}

void Status::CopyTransformsRecurse(const Transform& src, GameObject& dst) {
  dst.transform().setPositionAndRotation(src.position(), src.rotation());
}

void Status::cameraactivate() {
  enableCameraOf(world(), "EventCamera", true);
  enableCameraOf(world(), "AS_ActionCamera", false);
}

SNIPER_BIND(Status) {
  bind<Status>("Status")
      .field("deadbody", &Status::deadbody)
      .field("hp", &Status::hp)
      .op("Dead", &Status::Dead)
      .op("cameraactivate", &Status::cameraactivate);
}

}  // namespace sniper
